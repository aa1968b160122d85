#pragma once
// JSON Lines batch: one object of entry texts per input line, one result
// object per line, in order. A bad line gets its own error and the batch goes on.

#include "calc/separators.h"

#include <iosfwd>

namespace cli {

// Returns true when every line was read and calculated without an error.
bool runBatch(std::istream& in, std::ostream& out, const calc::Separators& separators);

}  // namespace cli
