#include "today_csv.h"

#include "today_report.h"

namespace cli {
namespace {

constexpr std::array<std::string_view, 9> kColumns{"grupa", "wysluga",      "brutto",   "zdrowotna", "podatek",
                                                   "netto", "netto_roczne", "prawo_od", "blad"};

}  // namespace

std::vector<std::string> todayCsvHeader(const TodayRequest& request)
{
    std::vector<std::string> header;
    header.reserve(kColumns.size());
    for (const auto column : kColumns)
        header.push_back("szacunek_" + std::to_string(request.rules->year) + "_" + std::string(column));
    return header;
}

bool appendTodayCsvFields(std::vector<std::string>& fields, const Assignments& entries, const std::string* entryText,
                          const TodayRequest& request, const calc::Separators& separators)
{
    try {
        today::Date entry;
        if (entryText && !entryText->empty())
            entry = cli::entryDate(*entryText, request.today);
        else if (request.entry)
            entry = *request.entry;
        else
            throw today::InputError("brak daty przyjęcia (kolumna przyjety lub --przyjety)");
        const today::Estimate e = estimateFor(entries, separators, request, entry);
        const bool entitled = e.main.percent.entitled;
        const auto amount = [&](today::Grosze g) { return entitled ? today::formatMoney(g, separators) : ""; };
        const today::YearTotals& y = e.main.year;
        const std::vector<std::string> values{std::string(e.group->code)
                                                  + (e.exception == today::ExceptionStatus::Applies ? " i 15aa" : ""),
                                              entitled ? today::formatPercent(e.main.percent.percent, separators) : "",
                                              amount(e.main.gross),
                                              amount(y.monthly.health),
                                              amount(y.monthly.tax),
                                              amount(y.monthly.net),
                                              amount(y.netTotal),
                                              entitled ? "" : today::isoText(e.rightArises),
                                              ""};
        fields.insert(fields.end(), values.begin(), values.end());
        return true;
    } catch (const today::InputError& e) {
        fields.resize(fields.size() + kColumns.size() - 1);
        fields.emplace_back(e.what());
        return false;
    }
}

}  // namespace cli
