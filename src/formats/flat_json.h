#pragma once
// The short road of reading a JSON Lines line: a flat object whose keys are
// entry field names, each once, and whose values are texts of printable
// ASCII without escapes, as a spreadsheet or a script writes them. Anything
// else is left to the general reader, which names each problem.

#include "answers/click.h"

#include <string_view>

namespace formats {

// Appends the line's entries and returns true when the line is such an
// object; else returns false, with `entries` as it was.
bool readFlatEntries(std::string_view line, answers::Assignments& entries);

}  // namespace formats
