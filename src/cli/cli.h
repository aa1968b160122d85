#pragma once
// The command-line tool: one click on a fresh window per run (or per line of
// a JSON Lines batch), printing the six result boxes.

#include "calc/separators.h"
#include "calc/today/date.h"

#include <iosfwd>
#include <optional>

namespace cli {

enum ExitStatus { kOk = 0, kCalculationError = 1, kUsageError = 2 };

// `regional` gives the separators when --decimal / --thousands are absent;
// `fixedToday` replaces the system's date for --przyjety.
int run(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err,
        const calc::Separators& regional, const std::optional<today::Date>& fixedToday = std::nullopt);

}  // namespace cli
