#pragma once
// The command-line tool: one click on a fresh window per run (or per line of
// a JSON Lines batch), printing the six result boxes.

#include "calc/separators.h"
#include "law/date.h"

#include <iosfwd>
#include <optional>

namespace cli {

enum ExitStatus {
    kOk = 0,
    kCalculationError = 1,
    kUsageError = 2,
    kInputError = 3,   // the input could not be read
    kOutputError = 4,  // a result could not be written (standard output or the chart file)
    kBrokenPipe = 5,   // the reader closed the pipe: the run ends quietly
};

// `regional` gives the separators when --decimal / --thousands are absent;
// `fixedToday` replaces the system's date for --przyjety.
// Sets badbit in the exception masks of `in` and `out` while it runs, so that
// a failing stream buffer's exception reaches it.
int run(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err,
        const calc::Separators& regional, const std::optional<current_rules::Date>& fixedToday = std::nullopt);

}  // namespace cli
