#pragma once
// JSON Lines batch: one object of entry texts per input line, one result
// object per line, in order, each written as soon as its line is read. A bad
// line gets its own error and the batch goes on; empty lines are skipped.

#include "answers/click.h"
#include "calc/separators.h"
#include "formats/flat_json.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace batch {

// The line's entries read by the general reader, or what makes the line
// unusable (the short road of flat_json.h gives the same entries).
std::optional<std::string> readJsonEntries(std::string_view line, answers::Assignments& entries);

// What a batch reuses from one line to the next.
struct JsonLineRoom {
    formats::EntryViews views;         // the short road's entries
    answers::Assignments entries;      // the general reader's
    std::optional<bool> plainResults;  // JsonLineWindow::resultsArePlain, found once
};

// Appends the output line (with its '\n') for one input line to `out` and
// returns true when its "blad" is not null.
bool appendJsonAnswer(std::string& out, std::string_view line, long lineNumber, const calc::Separators& separators,
                      JsonLineRoom& room);

// Returns true when every line was read and calculated without an error.
// Lines are answered on `jobs` threads and written in input order; when the
// input pauses, what is answered is written out (ordered_batch.h). A line
// longer than formats::kLongestLine throws formats::LineTooLong, after the
// answers of the lines before it are written. The note
// of empty lines skipped goes to `err` as a line with no program name before
// it: the caller says whose it is.
bool runBatch(std::istream& in, std::ostream& out, std::ostream& err, const calc::Separators& separators,
              unsigned jobs = 1);

}  // namespace batch
