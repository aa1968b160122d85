#pragma once
// The first 18 significant decimal digits of a single's magnitude, rounded
// once from its exact binary value, ties to even.

#include <cstdint>

namespace calc {

struct DecimalDigits {
    uint64_t digits;  // d1d2...d18 as an integer: 10^17 <= digits < 10^18
    int exponent;     // the magnitude is 0.d1d2...d18 * 10^exponent
    friend bool operator==(const DecimalDigits&, const DecimalDigits&) = default;
};

// `value` is finite and nonzero.
DecimalDigits decimalDigits(float value);

// The same through the standard library's shortest-exact double formatting;
// slower, and the reference the fast path is tested against.
DecimalDigits decimalDigitsViaToChars(float value);

}  // namespace calc
