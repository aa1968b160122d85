#pragma once
// Today's estimate as extra columns of the CSV batch; the date of entry comes
// from a "przyjety" column, or --przyjety for rows without one.

#include "answers/rules_request.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace batch {

inline constexpr std::string_view kEntryDateColumn = "przyjety";

std::vector<std::string> todayCsvHeader(const answers::RulesRequest& request);
// Where a row's date of entry may come from, as a row without one is told:
// its column or the tool's --przyjety, or (on the page) its column alone.
enum class EntryDateFrom { ColumnOrOption, Column };

// A row's date of entry: its "przyjety" cell when not empty, else the
// request's; throws current_rules::InputError when neither gives one.
current_rules::Date rowEntryDate(const std::string* entryText, const answers::RulesRequest& request,
                                 EntryDateFrom from = EntryDateFrom::ColumnOrOption);
// A row as today's rules read it, once for every column that uses it: its
// date of entry and its entries, or why they cannot be used.
struct RowRead {
    std::optional<current_rules::Date> entry;
    std::optional<current_rules::Inputs> inputs;
    std::string refused;  // when either is absent
};
RowRead readRow(const answers::Assignments& entries, const std::string* entryText, const answers::RulesRequest& request,
                const calc::Separators& separators, EntryDateFrom from = EntryDateFrom::ColumnOrOption);

// Appends one value per header column; returns false when the row's estimate
// failed (the reason is in its last column). After the reference failed in
// the row, no figures: a text it refused gives the same message.
bool appendTodayCsvFields(std::vector<std::string>& fields, const RowRead& row, const answers::RulesRequest& request,
                          const calc::Separators& separators, bool referenceFailed);

}  // namespace batch
