#pragma once
// The working precision of the calculation: a binary floating-point value with a
// 64-bit significand and a 15-bit exponent range, rounding to nearest with ties
// to even after every operation. It reproduces, in portable integer code, what
// an x87 unit computes with 64-bit precision, so results do not depend on the
// machine's own long double. Quantities are kept as float and widened here for
// each step; storing back to float checks the single range.
//
// Overflow of the working range and of the single range raise EOverflow (the
// overflow trap is on); underflow is gradual and silent. There are no
// infinities or NaNs.

#include <compare>
#include <cstdint>

namespace calc {

class Extended {
public:
    static constexpr int32_t kMinExponent = -16382;  // of a normal value
    static constexpr int32_t kMaxExponent = 16383;

    constexpr Extended() = default;                      // +0
    Extended(int value) : Extended(fromInt64(value)) {}  // NOLINT: small exact constants

    static Extended fromFloat(float value);    // exact; throws EInvalidOp on inf/NaN
    static Extended fromDouble(double value);  // exact; throws EInvalidOp on inf/NaN
    static Extended fromInt64(int64_t value);  // exact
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
    float toFloat() const;
    // Rounds to the nearest integer, ties to even; outside the signed 64-bit
    // range raises EInvalidOp.
    int64_t toInt64() const;

    bool isZero() const { return significand_ == 0; }
    bool negative() const { return negative_; }
    int32_t exponent() const { return exponent_; }
    uint64_t significand() const { return significand_; }

    friend Extended operator+(const Extended& a, const Extended& b);
    friend Extended operator-(const Extended& a, const Extended& b);
    friend Extended operator*(const Extended& a, const Extended& b);
    friend Extended operator/(const Extended& a, const Extended& b);
    Extended operator-() const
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

}  // namespace calc
