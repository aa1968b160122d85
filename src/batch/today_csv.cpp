#include "batch/today_csv.h"

#include "answers/today_figures.h"
#include "answers/today_inputs.h"
#include "answers/today_texts.h"

namespace batch {
namespace {

// The figures' columns, then "blad".
size_t columnCount()
{
    size_t count = 1;
    for (const auto& kind : answers::todayFigureKinds())
        count += kind.inCsv ? 1 : 0;
    return count;
}

}  // namespace

std::vector<std::string> todayCsvHeader(const answers::RulesRequest& request)
{
    const std::string prefix = "szacunek_" + std::to_string(request.rules->year) + "_";
    std::vector<std::string> header;
    header.reserve(columnCount());
    for (const auto& kind : answers::todayFigureKinds())
        if (kind.inCsv)
            header.push_back(prefix + std::string(kind.key));
    header.push_back(prefix + "blad");
    return header;
}

current_rules::Date rowEntryDate(const std::string* entryText, const answers::RulesRequest& request, EntryDateFrom from)
{
    if (entryText && !entryText->empty())
        return current_rules::entryDate(*entryText, request.today);
    if (request.entry)
        return *request.entry;
    throw current_rules::InputError(from == EntryDateFrom::Column
                                        ? "brak daty przyjęcia (kolumna przyjety)"
                                        : "brak daty przyjęcia (kolumna przyjety lub --przyjety)");
}

RowRead readRow(const answers::Assignments& entries, const std::string* entryText, const answers::RulesRequest& request,
                const calc::Separators& separators, EntryDateFrom from)
{
    RowRead row;
    try {
        row.entry = rowEntryDate(entryText, request, from);
        row.inputs = answers::readInputs(entries, separators);
    } catch (const current_rules::InputError& e) {
        row.entry.reset();
        row.refused = e.what();
    }
    return row;
}

bool appendTodayCsvFields(std::vector<std::string>& fields, const RowRead& row, const answers::RulesRequest& request,
                          const calc::Separators& separators, bool referenceFailed)
{
    try {
        if (!row.inputs || !row.entry)
            throw current_rules::InputError(row.refused);
        const current_rules::Estimate e = current_rules::estimateToday(*row.inputs, *row.entry, request.today,
                                                                       *request.rules);
        // No estimate beside the reference's error in the same row.
        if (referenceFailed)
            throw current_rules::InputError(std::string(answers::kReferenceFailed) + " (kolumna blad)");
        for (auto& figure : answers::todayFigures(e, separators))
            if (figure.kind->inCsv)
                fields.push_back(std::move(figure.value));
        fields.emplace_back();
        return true;
    } catch (const current_rules::InputError& e) {
        fields.resize(fields.size() + columnCount() - 1);
        fields.emplace_back(e.what());
        return false;
    }
}

}  // namespace batch
