#include "csv_batch.h"

#include "click.h"
#include "csv.h"
#include "today_csv.h"

#include <algorithm>
#include <istream>
#include <iterator>
#include <optional>
#include <ostream>
#include <set>

namespace cli {

CsvBatchStatus runCsvBatch(std::istream& in, std::ostream& out, std::ostream& err, const calc::Separators& separators,
                           const TodayRequest* today)
{
    const std::string input{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    bool hadBom = false;
    const std::string_view text = csv::stripBom(input, hadBom);
    const char separator = csv::detectSeparator(text);
    const std::string newline = text.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    csv::Reader reader(text, separator);

    const std::optional<csv::Record> header = reader.next();
    if (!header || header->problem) {
        err << "wiekola-cli: brak poprawnego wiersza nagłówka CSV\n";
        return CsvBatchStatus::BadHeader;
    }
    std::vector<std::optional<calc::EntryField>> columns;
    std::set<calc::EntryField> seen;
    std::optional<size_t> dateColumn;
    for (const auto& name : header->fields) {
        const auto field = calc::entryFieldByName(name);
        if (field && !seen.insert(*field).second) {
            err << "wiekola-cli: kolumna \"" << name << "\" występuje dwa razy\n";
            return CsvBatchStatus::BadHeader;
        }
        if (today && name == kEntryDateColumn)
            dateColumn = columns.size();
        else if (!field)
            err << "wiekola-cli: kolumna \"" << name << "\" nie jest polem okna; przepisuję ją bez zmian\n";
        columns.push_back(field);
    }

    if (hadBom)
        out << "\xEF\xBB\xBF";
    std::vector<std::string> outHeader = header->fields;
    for (const auto& box : calc::kResultBoxes)
        outHeader.emplace_back(box.name);
    outHeader.emplace_back("blad");
    if (today)
        std::ranges::move(todayCsvHeader(*today), std::back_inserter(outHeader));
    out << csv::joinRecord(outHeader, separator) << newline;

    bool allOk = true;
    while (auto record = reader.next()) {
        if (record->fields.size() == 1 && record->fields[0].empty() && !record->problem)
            continue;  // a blank line
        std::optional<std::string> problem = record->problem;
        if (!problem && record->fields.size() != columns.size())
            problem = std::to_string(record->fields.size()) + " pól zamiast " + std::to_string(columns.size());

        ClickOutcome outcome;
        Assignments entries;
        if (problem) {
            outcome.error = "wiersz " + std::to_string(record->line) + ": " + *problem;
        } else {
            for (size_t i = 0; i < columns.size(); ++i)
                if (columns[i])
                    entries.emplace_back(*columns[i], record->fields[i]);
            outcome = clickFreshWindow(entries, separators);
        }
        allOk = allOk && !outcome.error;

        std::vector<std::string> fields = std::move(record->fields);
        fields.resize(columns.size());  // keep the columns aligned for a malformed row
        for (const auto& result : outcome.window.results)
            fields.push_back(result);
        fields.push_back(outcome.error.value_or(""));
        if (today) {
            const std::string date = dateColumn && !problem ? fields[*dateColumn] : std::string();
            if (problem)
                fields.resize(fields.size() + todayCsvHeader(*today).size());
            else
                allOk = appendTodayCsvFields(fields, entries, &date, *today, separators) && allOk;
        }
        out << csv::joinRecord(fields, separator) << newline;
    }
    return allOk ? CsvBatchStatus::AllOk : CsvBatchStatus::SomeRowsFailed;
}

}  // namespace cli
