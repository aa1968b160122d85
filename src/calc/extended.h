#pragma once
// The working precision of the calculation: a binary floating-point value with a
// 64-bit significand and a 15-bit exponent range, rounding to nearest with ties
// to even after every operation. It reproduces, in portable integer code, what
// an x87 unit computes with 64-bit precision, so results do not depend on the
// machine's own long double (where the machine is an x87 unit the rules run on
// it instead, with the same results: x87.h). Quantities are kept as float and
// widened here for each step; storing back to float checks the single range.
//
// Overflow of the working range and of the single range raise EOverflow (the
// overflow trap is on); underflow is gradual and silent. There are no
// infinities or NaNs.

#include "portable.h"
#include "uint128.h"

#include <compare>
#include <cstdint>
#include <utility>

namespace calc {

class Extended {
public:
    static constexpr int32_t kMinExponent = -16382;  // of a normal value
    static constexpr int32_t kMaxExponent = 16383;

    constexpr Extended() = default;                                // +0
    constexpr Extended(int value) : Extended(fromInt64(value)) {}  // NOLINT: small exact constants

    static constexpr Extended fromFloat(float value);    // exact; throws EInvalidOp on inf/NaN
    static constexpr Extended fromDouble(double value);  // exact; throws EInvalidOp on inf/NaN
    static constexpr Extended fromInt64(int64_t value);  // exact
    // value = (-1)^negative * significand * 2^(exponent - 63); exponent is
    // clamped to nothing: the caller gives a value in range.
    static constexpr Extended fromParts(bool negative, int32_t exponent, uint64_t significand)
    {
        Extended e;
        e.negative_ = negative;
        e.exponent_ = exponent;
        e.significand_ = significand;
        return e;
    }

    // The store to single precision, rounding to nearest even; a result beyond
    // the single range raises EOverflow.
    inline float toFloat() const;
    // Rounds to the nearest integer, ties to even; outside the signed 64-bit
    // range raises EInvalidOp.
    int64_t toInt64() const;

    bool isZero() const { return significand_ == 0; }
    bool negative() const { return negative_; }
    int32_t exponent() const { return exponent_; }
    uint64_t significand() const { return significand_; }

    friend inline Extended operator+(const Extended& a, const Extended& b);
    friend inline Extended operator-(const Extended& a, const Extended& b);
    friend inline Extended operator*(const Extended& a, const Extended& b);
    friend Extended operator/(const Extended& a, const Extended& b);
    constexpr Extended operator-() const
    {
        Extended r = *this;
        r.negative_ = !r.negative_;
        return r;
    }

    // Numeric comparison: +0 and -0 are equal.
    friend std::partial_ordering operator<=>(const Extended& a, const Extended& b);
    friend bool operator==(const Extended& a, const Extended& b)
    {
        return (a <=> b) == std::partial_ordering::equivalent;
    }

private:
    uint64_t significand_ = 0;
    int32_t exponent_ = 0;
    bool negative_ = false;
};

// The working-precision arithmetic that every step of the rules runs, inline
// so that constant operands fold; division and the rest are in extended.cpp.

namespace detail {

[[noreturn]] void throwOverflow();
[[noreturn]] void throwInvalidOp();

constexpr int countlZero128(u128 v)
{
    const uint64_t hi = highHalf(v);
    if (hi != 0)
        return std::countl_zero(hi);
    return 64 + std::countl_zero(lowHalf(v));
}

// Shifts right, folding every bit shifted out into the lowest bit (sticky).
constexpr u128 shiftRightJam(u128 v, int64_t by)
{
    if (by <= 0)
        return v;
    if (by >= 128)
        return v != 0 ? 1 : 0;
    const int count = static_cast<int>(by);
    const u128 lost = v & (shiftLeft(1, count) - 1);
    return shiftRight(v, count) | (lost != 0 ? 1 : 0);
}

// Rounds the exact magnitude mag * 2^e (mag != 0, bits below the 64 kept ones
// carry the rest, sticky in bit 0) to the working precision.
inline Extended roundPack(bool negative, int64_t e, u128 mag)
{
    const int lz = countlZero128(mag);
    mag = shiftLeft(mag, lz);
    int64_t exponent = e - lz + 127;
    if (exponent < Extended::kMinExponent) {
        mag = shiftRightJam(mag, Extended::kMinExponent - exponent);
        exponent = Extended::kMinExponent;
    }
    uint64_t sig = highHalf(mag);
    const uint64_t rest = lowHalf(mag);
    constexpr uint64_t half = uint64_t{1} << 63;
    if (rest > half || (rest == half && (sig & 1) != 0)) {
        ++sig;
        if (sig == 0) {
            sig = half;
            ++exponent;
        }
    }
    if (exponent > Extended::kMaxExponent)
        throwOverflow();
    if (sig == 0)
        return Extended::fromParts(negative, 0, 0);
    return Extended::fromParts(negative, static_cast<int32_t>(exponent), sig);
}

// Brings a nonzero significand's top bit to bit 63 (denormals of the working
// format have it lower); the exponent may fall below the normal range.
constexpr void normalize(uint64_t& sig, int64_t& exponent)
{
    const int lz = std::countl_zero(sig);
    sig <<= lz;
    exponent -= lz;
}

constexpr Extended fromBinary(bool negative, int64_t unbiased, uint64_t sig)
{
    if (sig == 0)
        return Extended::fromParts(negative, 0, 0);
    normalize(sig, unbiased);
    return Extended::fromParts(negative, static_cast<int32_t>(unbiased), sig);
}

}  // namespace detail

constexpr Extended Extended::fromFloat(float value)
{
    const auto bits = calc::bitCast<uint32_t>(value);
    const bool negative = (bits >> 31) != 0;
    const int32_t field = static_cast<int32_t>((bits >> 23) & 0xFF);
    const uint64_t fraction = bits & 0x7FFFFF;
    if (field == 0xFF)
        detail::throwInvalidOp();
    if (field == 0)  // zero or subnormal: fraction * 2^-149
        return detail::fromBinary(negative, -149 + 63, fraction);
    return fromParts(negative, field - 127, (fraction | (uint64_t{1} << 23)) << 40);  // already normal
}

constexpr Extended Extended::fromDouble(double value)
{
    const auto bits = calc::bitCast<uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int32_t field = static_cast<int32_t>((bits >> 52) & 0x7FF);
    const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
    if (field == 0x7FF)
        detail::throwInvalidOp();
    if (field == 0)  // zero or subnormal: fraction * 2^-1074
        return detail::fromBinary(negative, -1074 + 63, fraction);
    return fromParts(negative, field - 1023, (fraction | (uint64_t{1} << 52)) << 11);  // already normal
}

constexpr Extended Extended::fromInt64(int64_t value)
{
    const bool negative = value < 0;
    const uint64_t magnitude = negative ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return detail::fromBinary(negative, 63, magnitude);
}

inline float Extended::toFloat() const
{
    if (significand_ == 0)
        return negative_ ? -0.0f : 0.0f;
    uint64_t sig = significand_;
    int64_t exponent = exponent_;
    detail::normalize(sig, exponent);
    if (exponent > 127)
        detail::throwOverflow();
    // 24 significant bits for a normal single, fewer below 2^-126.
    const int64_t shift = exponent >= -126 ? 40 : 40 + (-126 - exponent);
    uint64_t kept = 0;
    if (shift < 64) {
        kept = sig >> shift;
        const uint64_t rest = sig & ((uint64_t{1} << shift) - 1);
        const uint64_t half = uint64_t{1} << (shift - 1);
        if (rest > half || (rest == half && (kept & 1) != 0))
            ++kept;
    } else if (shift == 64 && sig > (uint64_t{1} << 63)) {
        kept = 1;  // above half of the smallest subnormal
    }
    // kept holds the hidden bit for a normal value, so a carry out of the
    // significand moves into the exponent field by itself; a subnormal that
    // rounds up to 2^23 is exactly the encoding of the smallest normal.
    uint64_t bits = kept;
    if (exponent >= -126)
        bits += static_cast<uint64_t>(exponent + 126) << 23;
    if (bits >= 0x7F800000)
        detail::throwOverflow();
    if (negative_)
        bits |= uint64_t{1} << 31;
    return calc::bitCast<float>(static_cast<uint32_t>(bits));
}

[[gnu::always_inline]] inline Extended operator+(const Extended& a, const Extended& b)
{
    if (b.significand_ == 0) {
        if (a.significand_ == 0)  // -0 only when both are -0
            return Extended::fromParts(a.negative_ && b.negative_, 0, 0);
        return a;
    }
    if (a.significand_ == 0)
        return b;
    uint64_t sa = a.significand_, sb = b.significand_;
    int64_t ea = a.exponent_, eb = b.exponent_;
    detail::normalize(sa, ea);
    detail::normalize(sb, eb);
    bool negative = a.negative_;
    if (eb > ea || (eb == ea && sb > sa)) {
        std::swap(sa, sb);
        std::swap(ea, eb);
        negative = b.negative_;
    }
    // Two bits of headroom above, 62 below the kept significand.
    const u128 ma = u128{sa} << 62;
    const u128 mb = detail::shiftRightJam(u128{sb} << 62, ea - eb);
    const u128 sum = a.negative_ == b.negative_ ? ma + mb : ma - mb;
    if (sum == 0)
        return Extended();  // exact cancellation gives +0
    return detail::roundPack(negative, ea - 125, sum);
}

[[gnu::always_inline]] inline Extended operator-(const Extended& a, const Extended& b)
{
    return a + (-b);
}

inline Extended operator*(const Extended& a, const Extended& b)
{
    const bool negative = a.negative_ != b.negative_;
    if (a.significand_ == 0 || b.significand_ == 0)
        return Extended::fromParts(negative, 0, 0);
    const u128 product = multiply(a.significand_, b.significand_);
    return detail::roundPack(negative, int64_t{a.exponent_} + b.exponent_ - 126, product);
}

}  // namespace calc
