#pragma once
// The separators of a run: --decimal and --thousands over the regional
// settings, both checked by the same rule, with Polish messages that say
// where each separator came from and how to change it.

#include "calc/separators.h"

#include <optional>
#include <string>

namespace cli {

// An empty argument (--thousands with no separator) as the help and the
// messages write it: '' for a POSIX shell; "" on Windows, where cmd.exe
// passes '' on as two quote characters and PowerShell takes "" too.
#ifdef _WIN32
inline constexpr const char* kEmptyArgument = "\"\"";
#else
inline constexpr const char* kEmptyArgument = "''";
#endif

// Throws std::invalid_argument with the Polish message.
calc::Separators chooseSeparators(const std::optional<std::string>& decimal,
                                  const std::optional<std::string>& thousands, const calc::Separators& regional);

}  // namespace cli
