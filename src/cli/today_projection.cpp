#include "today_projection.h"

#include "projection.h"
#include "text_table.h"
#include "today_report.h"

#include <algorithm>
#include <ostream>

namespace cli {
namespace {

constexpr int kMonthsPerYear = 12;

bool atCap(const today::Variant& v)
{
    return v.percent.entitled && v.percent.sum >= v.rules.cap;
}

// What the annual settlement adds to the year: "+374,00" refund, "−5 640,00" top-up.
std::string settlementCell(today::Grosze settlement, const calc::Separators& s)
{
    return (settlement > 0       ? "−"
                : settlement < 0 ? "+"
                                 : "")
        + today::formatMoney(settlement < 0 ? -settlement : settlement, s);
}

}  // namespace

std::vector<TodayProjectionRow> projectToday(const Assignments& entries, const calc::Separators& separators,
                                             const TodayRequest& request, const today::Date& entry)
{
    calc::WindowTexts texts;
    for (const auto& [field, text] : entries)
        texts.entry(field) = text;
    today::Inputs inputs = today::readInputs(texts.entries, separators);
    const today::Estimate first = today::estimateToday(inputs, entry, request.today, *request.rules);
    const int missingYears = (first.main.percent.missingMonths + kMonthsPerYear - 1) / kMonthsPerYear;
    const int entered = inputs.periods.police;

    std::vector<TodayProjectionRow> rows;
    for (int k = 0; k <= kProjectionYears; ++k) {
        inputs.periods.police = entered + (missingYears + k) * kMonthsPerYear;
        const int further = (missingYears + k) * kMonthsPerYear;
        TodayProjectionRow row{inputs.periods.police,
                               today::addMonths(std::max(request.today, first.serviceCompleted), further),
                               first.main.percent.entitled ? std::nullopt : std::optional(first.rightArises),
                               today::estimateToday(inputs, entry, request.today, *request.rules), false};
        row.reachesCap = atCap(row.estimate.main);
        const bool stop = row.reachesCap && (!row.estimate.newSystem || atCap(*row.estimate.newSystem));
        rows.push_back(std::move(row));
        if (stop)
            break;
    }
    return rows;
}

void printTodayProjection(std::ostream& out, const std::vector<TodayProjectionRow>& rows, const calc::Separators& s)
{
    const today::Estimate& first = rows.front().estimate;
    out << '\n' << estimateTitle(*first.rules) << " – SZACUNEK dla kolejnych lat służby\n";
    out << "Grupa: " << first.group->name << " (" << first.group->basis << ")\n";
    if (const auto& right = rows.front().rightArises)
        out << "Prawo do emerytury od: " << today::polishText(*right) << " (przy służbie bez przerwy)\n";
    else
        out << "Prawo do emerytury: daje je podany staż\n";
    const bool withNew = first.group->group != today::Group::NewSystem;
    std::vector<Align> align(withNew ? 11 : 10, Align::Right);
    align.push_back(Align::Left);
    TextTable table(align);
    std::vector<std::string> header{"Służba",  "Rok",     "Wysługa %",       "Brutto",      "Zdrowotna",
                                    "Podatek", "Na rękę", "Zaliczki w roku", "Rozliczenie", "Rocznie na rękę"};
    if (withNew)
        header.emplace_back("Nowy system na rękę");
    header.emplace_back("");
    table.addRow(std::move(header));
    bool capShown = false;
    for (const auto& row : rows) {
        const today::Estimate& e = row.estimate;
        const today::YearTotals& y = e.main.year;
        std::vector<std::string> cells{serviceText(row.policeMonths),
                                       std::to_string(row.reached.year),
                                       today::formatPercent(e.main.percent.percent, s),
                                       today::formatMoney(e.main.gross, s),
                                       today::formatMoney(y.monthly.health, s),
                                       today::formatMoney(y.monthly.tax, s),
                                       today::formatMoney(y.monthly.net, s),
                                       today::formatMoney(y.advancesTotal, s),
                                       settlementCell(y.settlement, s),
                                       today::formatMoney(y.netTotal, s)};
        if (withNew)
            cells.push_back(e.newSystem ? today::formatMoney(e.newSystem->year.monthly.net, s) : "—");
        cells.emplace_back(row.reachesCap && !capShown ? "← osiągnięto limit " + rateText(e.main.rules.cap, s) : "");
        capShown = capShown || row.reachesCap;
        table.addRow(std::move(cells));
    }
    table.print(out);
}

nlohmann::ordered_json todayProjectionJson(const std::vector<TodayProjectionRow>& rows, const calc::Separators& s)
{
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& row : rows) {
        nlohmann::ordered_json object = {{"sluzba_miesiecy", row.policeMonths}, {"rok_stazu", row.reached.year}};
        object.update(todayJson(row.estimate, s));
        object["limit"] = row.reachesCap;
        array.push_back(std::move(object));
    }
    const today::Estimate& first = rows.front().estimate;
    return {{"przepisy",
             {{"obliczenie_wzorcowe", kReferenceNote},
              {"rok_przepisow", first.rules->year},
              {"szacunek", estimateTitle(*first.rules)},
              {"prawo_od",
               rows.front().rightArises ? nlohmann::ordered_json(today::isoText(*rows.front().rightArises))
                                        : nlohmann::ordered_json(nullptr)},
              {"projekcja", std::move(array)}}}};
}

}  // namespace cli
