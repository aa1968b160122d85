#pragma once
// Exact binary fractions, ±mag·2^exp, and rounding them to a binary format,
// to nearest with ties to even and gradual underflow. The working precision
// (64-bit significand, x87 exponent range) and the single format are two
// instances. Each operation is computed exactly and then rounded once.

#include "bigint.h"

#include <cstdint>
#include <optional>

namespace ref {

struct Exact {
    bool negative = false;
    BigInt mag;
    int64_t exp = 0;

    bool isZero() const { return mag.isZero(); }
};

struct Format {
    int precision;   // significand bits
    int64_t lowest;  // exponent of the smallest subnormal's bit
    int64_t maxTop;  // largest exponent of the leading bit
};

inline constexpr Format kWorking{64, -16382 - 63, 16383};
inline constexpr Format kSingle{24, -149, 127};

// num / den · 2^exp (with sign) rounded to the format; nothing on overflow.
std::optional<Exact> roundToFormat(bool negative, const BigInt& num, uint64_t den, int64_t exp, Format f);
std::optional<Exact> round(const Exact& x, Format f);

Exact exactOf(double value);  // any finite double, so any float too
Exact exactOf(int64_t value);

// One operation of the working precision; nothing on overflow.
std::optional<Exact> add(const Exact& a, const Exact& b);
std::optional<Exact> sub(const Exact& a, const Exact& b);
std::optional<Exact> mul(const Exact& a, const Exact& b);
std::optional<Exact> div(const Exact& a, const Exact& b);  // b's magnitude fits 64 bits, b != 0

// The store to single; nothing when beyond the single range.
std::optional<float> toSingle(const Exact& x);

// Nearest integer, ties to even; nothing outside the signed 64-bit range.
std::optional<int64_t> toInt64(const Exact& x);

// Numeric order of two exact values (zeros of either sign are equal).
int compare(const Exact& a, const Exact& b);

}  // namespace ref
