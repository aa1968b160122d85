#include "answers/projection.h"

#include "answers/breakdown.h"
#include "calc/errors.h"
#include "calc/number_text.h"
#include "calc/portable.h"
#include "text/terminal_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace answers {
namespace {

std::string enteredYears(const Assignments& entries)
{
    std::string text = "0";
    for (const auto& [field, value] : entries)
        if (field == calc::EntryField::lata_policja)
            text = value;
    return text;
}

}  // namespace

std::string yearsText(float years, const calc::Separators& separators)
{
    std::array<char, 64> buffer{};
    for (const int precision : {-1, 9}) {  // shortest first, then enough digits for any single
        const auto result = calc::toChars(buffer.data(), buffer.data() + buffer.size(), years,
                                          std::chars_format::general, precision);
        std::string text;
        for (const char* p = buffer.data(); p != result.ptr; ++p)
            text += *p == '.' ? separators.decimal() : std::string(1, *p);
        try {
            if (calc::StrToFloat(text, separators).toFloat() == years)
                return text;
        } catch (const calc::Exception&) {
            // try the longer form
        }
    }
    return calc::FloatToStrF(years, calc::TFloatFormat::ffNumber, 7, 2, separators);
}

std::vector<ProjectionRow> project(const Assignments& entries, const calc::Separators& separators)
{
    std::vector<ProjectionRow> rows;
    const std::string entered = enteredYears(entries);
    float start = 0;
    try {
        start = calc::StrToFloat(entered, separators).toFloat();
    } catch (const calc::Exception&) {
        // The click on the entered text shows the error.
        ClickOutcome outcome = clickFreshWindow(entries, separators);
        rows.push_back({entered, std::move(outcome), false});
        return rows;
    }

    // The first whole number of further years that gives a pension, if fewer are entered.
    double first = 0;
    if (start < static_cast<float>(calc::kQualifyingYears))
        first = std::ceil(calc::kQualifyingYears - static_cast<double>(start));
    if (!std::isfinite(first) || first > 100)  // no such year in a working life: show the entered row only
        first = 0;

    Assignments rowEntries = entries;
    std::erase_if(rowEntries, [](const auto& e) { return e.first == calc::EntryField::lata_policja; });
    rowEntries.emplace_back(calc::EntryField::lata_policja, std::string());

    for (int k = 0; k <= kProjectionYears; ++k) {
        const float years = static_cast<float>(static_cast<double>(start) + first + k);
        const std::string text = (k == 0 && first == 0) ? entered : yearsText(years, separators);
        rowEntries.back().second = text;
        ProjectionRow row{text, clickFreshWindow(rowEntries, separators), false};
        const bool capped = row.click.calculated && row.click.steps.percentSum >= calc::kPercentCap;
        row.reachesCap75 = capped;
        const bool stop = capped || row.click.error || !row.click.calculated;
        rows.push_back(std::move(row));
        if (stop)
            break;
    }
    return rows;
}

Report projectionReport(const std::vector<ProjectionRow>& rows)
{
    Table table({Align::Right, Align::Right, Align::Right, Align::Right, Align::Right, Align::Right, Align::Right,
                 Align::Left});
    table.headerRow = true;
    table.addRow({"Lata służby", "Podstawa", "Wysługa %", "Brutto", "Kasa chorych", "Podatek", "Na rękę", ""});
    for (const auto& row : rows) {
        std::vector<std::string> cells{text::forTerminal(row.years)};
        for (const auto& text : row.click.window.results)
            cells.push_back(text);
        cells.push_back(row.click.error        ? "błąd: " + text::errorForTerminal(*row.click.error)
                            : row.reachesCap75 ? "← osiągnięto limit " + plainNumber(calc::kPercentCap) + "%"
                                               : "");
        table.addRow(std::move(cells));
    }
    Report report;
    report.table(std::move(table));
    return report;
}

}  // namespace answers
