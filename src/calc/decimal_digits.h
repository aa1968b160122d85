#pragma once
// The first 18 significant decimal digits of a single's magnitude, rounded
// once from its exact binary value, ties to even.

#include <array>

namespace calc {

struct DecimalDigits {
    std::array<char, 18> digits;  // '0'..'9', the first one nonzero
    int exponent;                 // the magnitude is 0.d1d2...d18 * 10^exponent
};

// `value` is finite and nonzero.
DecimalDigits decimalDigits(float value);

// The same through the standard library's shortest-exact double formatting;
// slower, and the reference the fast path is tested against.
DecimalDigits decimalDigitsViaToChars(float value);

}  // namespace calc
