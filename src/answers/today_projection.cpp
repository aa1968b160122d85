#include "answers/today_projection.h"

#include "answers/projection.h"
#include "answers/today_inputs.h"
#include "answers/today_report.h"

#include <algorithm>

namespace answers {
namespace {

bool atCap(const current_rules::Variant& v)
{
    return v.percent.entitled && v.percent.sum >= v.rules.cap;
}

// What the annual settlement adds to the year: "+374,00" refund, "−5 640,00" top-up.
std::string settlementCell(current_rules::Grosze settlement, const calc::Separators& s)
{
    return (settlement > 0       ? "−"
                : settlement < 0 ? "+"
                                 : "")
        + answers::formatMoney(settlement < 0 ? -settlement : settlement, s);
}

}  // namespace

std::vector<TodayProjectionRow> projectToday(const Assignments& entries, const calc::Separators& separators,
                                             const RulesRequest& request, const current_rules::Date& entry)
{
    calc::WindowTexts texts;
    for (const auto& [field, text] : entries)
        texts.entry(field) = text;
    current_rules::Inputs inputs = answers::readInputs(texts.entries, separators);
    const current_rules::Estimate first = current_rules::estimateToday(inputs, entry, request.today, *request.rules);
    const int missingYears = (first.main.percent.missingMonths + current_rules::kMonthsPerYear - 1)
        / current_rules::kMonthsPerYear;
    const int entered = inputs.periods.police;

    std::vector<TodayProjectionRow> rows;
    for (int k = 0; k <= kProjectionYears; ++k) {
        inputs.periods.police = entered + (missingYears + k) * current_rules::kMonthsPerYear;
        const int further = (missingYears + k) * current_rules::kMonthsPerYear;
        TodayProjectionRow row{inputs.periods.police,
                               current_rules::addMonths(std::max(request.today, first.serviceCompleted), further),
                               first.main.percent.entitled ? std::nullopt : std::optional(first.rightArises),
                               current_rules::estimateToday(inputs, entry, request.today, *request.rules), false};
        row.reachesCap = atCap(row.estimate.main);
        const bool stop = row.reachesCap && (!row.estimate.newSystem || atCap(*row.estimate.newSystem));
        rows.push_back(std::move(row));
        if (stop)
            break;
    }
    return rows;
}

Report todayProjectionReport(const std::vector<TodayProjectionRow>& rows, const calc::Separators& s)
{
    Report r;
    const current_rules::Estimate& first = rows.front().estimate;
    r.line("");
    r.line(estimateTitle(*first.rules) + " – SZACUNEK dla kolejnych lat służby");
    r.line("Grupa: " + std::string(first.group->name) + " (" + std::string(first.group->basis) + ")");
    if (const auto& right = rows.front().rightArises)
        r.line("Prawo do emerytury od: " + current_rules::polishText(*right) + " (przy służbie bez przerwy)");
    else
        r.line("Prawo do emerytury: daje je podany staż");
    const bool withNew = first.group->group != current_rules::Group::NewSystem;
    std::vector<Align> align(withNew ? 11 : 10, Align::Right);
    align.push_back(Align::Left);
    Table table(align);
    std::vector<std::string> header{"Służba",  "Rok",     "Wysługa %",       "Brutto",      "Zdrowotna",
                                    "Podatek", "Na rękę", "Zaliczki w roku", "Rozliczenie", "Rocznie na rękę"};
    if (withNew)
        header.emplace_back("Nowy system na rękę");
    header.emplace_back("");
    table.headerRow = true;
    table.addRow(std::move(header));
    bool capShown = false;
    for (const auto& row : rows) {
        const current_rules::Estimate& e = row.estimate;
        const current_rules::YearTotals& y = e.main.year;
        std::vector<std::string> cells{serviceText(row.policeMonths),
                                       std::to_string(row.reached.year),
                                       answers::formatPercent(e.main.percent.percent, s),
                                       answers::formatMoney(e.main.gross, s),
                                       answers::formatMoney(y.monthly.health, s),
                                       answers::formatMoney(y.monthly.tax, s),
                                       answers::formatMoney(y.monthly.net, s),
                                       answers::formatMoney(y.advancesTotal, s),
                                       settlementCell(y.settlement, s),
                                       answers::formatMoney(y.netTotal, s)};
        if (withNew)
            cells.push_back(e.newSystem ? answers::formatMoney(e.newSystem->year.monthly.net, s) : "—");
        cells.emplace_back(row.reachesCap && !capShown ? "← osiągnięto limit " + rateText(e.main.rules.cap, s) : "");
        capShown = capShown || row.reachesCap;
        table.addRow(std::move(cells));
    }
    r.table(std::move(table));
    if (rows.front().estimate.main.raisedToMinimum())
        r.line("Brutto nie mniej niż najniższa emerytura (" + money(first.rules->minimumPension, s) + " od 1 marca "
               + std::to_string(first.rules->year) + " r., " + std::string(first.group->minimumBasis)
               + "): do tej kwoty podniesione są lata, w których podstawa × wysługa daje mniej");
    return r;
}

}  // namespace answers
