#pragma once
// The short road of reading a JSON Lines line: a flat object whose keys are
// entry field names, each once, and whose values are texts of printable
// ASCII without escapes, as a spreadsheet or a script writes them. Anything
// else is left to the general reader, which names each problem.

#include "answers/click.h"

#include <string_view>
#include <utility>
#include <vector>

namespace formats {

// The entries of such a line as views of it, in the line's order.
using EntryViews = std::vector<std::pair<calc::EntryField, std::string_view>>;

// Appends the line's entries and returns true when the line is such an
// object; else returns false, with `entries` as it was.
bool readFlatEntries(std::string_view line, EntryViews& entries);

}  // namespace formats
