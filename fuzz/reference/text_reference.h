#pragma once
// Slow references for reading and writing number texts, straight from the
// written rules, sharing no code with the calculation core.

#include "exact.h"

#include <optional>
#include <string>
#include <string_view>

namespace ref {

// Writes a finite single with `digits` decimals, at most `precision`
// significant digits, from its exact decimal expansion.
std::string write(float value, int precision, int digits, std::string_view decimal, std::string_view thousands);

// Reads a text; nothing when it is not a number (a conversion error). The
// value is in the working precision, before the store to single.
std::optional<Exact> read(std::string_view text, std::string_view decimal);

}  // namespace ref
