#pragma once
// The rules' steps in the machine's double unit, where it can prove that a
// store gives the very single the working precision (Extended, the x87 unit)
// stores: the fast road of the machines without the x87 unit. Where it cannot
// (a value within its bound of a point where the single's rounding changes)
// the store says so and the step's expression is computed in Extended.
//
// A Bounded value is a double d and a bound e on its distance from the value x
// that the working precision computes for the same expression: |d - x| <= e,
// and e == 0 only where d and x are the same value with the same sign (also
// of a zero). The inputs (singles and the rules' double constants) are exact
// in both (e == 0); the one other constant, the 64-bit 1/12, carries its
// distance from the double 1/12.
//
// For z = a op b (op one of + - *), d_z is a op b rounded to 53 bits and x_z
// the same of x_a and x_b rounded to 64 bits, each to nearest. So
//   |d_z - x_z| <= |d_a op d_b - x_a op x_b| + 2^-53 |d_z| + 2^-64 |x_a op x_b|,
// where the first term is at most e_a + e_b for a sum and
// |d_a| e_b + |d_b| e_a + e_a e_b for a product, and the last two stay below
// 2^-52 |d_z| plus 2^-64 times the first. The bound kept is the first term
// plus 2^-51 |d_z|: twice what the two roundings need. What it may miss is a
// relative 2^-52 or so per operation (the 2^-64 on the first term, the
// roundings of the bound's own arithmetic), which the store covers: it checks
// [d - 2e, d + 2e], and so holds for any distance up to 1.7 e with the
// roundings of its two ends (below e / 4, as e >= 2^-51 |d|).
//
// Where d_z is exact and both operands are (e == 0), x_z is exact too (64
// bits hold what 53 do) and e_z is 0: a sum is exact when subtracting either
// operand from it gives the other (if not, the one of larger magnitude gives
// the rounding error exactly, nonzero), a product when both operands have at
// most 26 significant bits. So a tie between two singles that a sum of
// singles reaches exactly is decided, to even, as the working precision does.
//
// The store rounds both ends of [d - 2e, d + 2e] to a single; rounding is
// monotone, so when the two give the same single (and the interval leaves
// out zero, whose sign the value does not tell) every value in it, x among
// them, rounds to that single, ties and gradual underflow included; beyond
// the single range both ends give infinity, which is EOverflow. A product
// that is zero in both arithmetics has the same sign in both when each
// operand's sign is known (e == 0, or e < |d|); when not, e is made nonzero.
//
// Operands are the rules' singles and constants: a step multiplies at most
// three of them and adds a few, so its nonzero values stay between 2^-460 and
// 2^270, well inside double's normal range (no overflow, no underflow) and the
// 15-bit exponent range (which the working precision therefore never leaves
// either), and no step checks it.
//
// All this assumes that doubles round to nearest with subnormals kept, and
// that each operation rounds once (no fused multiply-add, no wider
// evaluation): decidesHere() tells whether this thread's floating-point
// environment is the default one, and the core is compiled without
// contraction.

#include "errors.h"
#include "extended.h"
#include "portable.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#if defined(__SSE2_MATH__) || defined(_M_X64)
#include <xmmintrin.h>
#endif

namespace calc {

static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<float>::is_iec559,
              "the double road needs IEEE 754 singles and doubles");

class Bounded {
public:
    constexpr Bounded() = default;
    constexpr Bounded(int value) : value_(value) {}  // NOLINT: small exact constants, as Extended's

    // Exact; inf and NaN raise EInvalidOp, as Extended's.
    static Bounded fromFloat(float value)
    {
        if ((calc::bitCast<uint32_t>(value) & 0x7F800000u) == 0x7F800000u)
            detail::throwInvalidOp();
        return Bounded(value, 0);
    }
    static constexpr Bounded fromDouble(double value)
    {
        if ((calc::bitCast<uint64_t>(value) & 0x7FF0000000000000u) == 0x7FF0000000000000u)
            detail::throwInvalidOp();
        return Bounded(value, 0);
    }
    // A constant of the working precision given as the double nearest it and
    // a bound on their distance.
    static constexpr Bounded approximating(double value, double bound) { return Bounded(value, bound); }

    // The store to single precision, when every value within the bound
    // stores the same single; nothing when not. A result beyond the single
    // range raises EOverflow, as Extended's.
    std::optional<float> stored() const
    {
        if (error_ == 0)
            return checked(static_cast<float>(value_));
        const double lo = value_ - 2 * error_;
        const double hi = value_ + 2 * error_;
        const float low = static_cast<float>(lo);
        if (calc::bitCast<uint32_t>(low) != calc::bitCast<uint32_t>(static_cast<float>(hi)) || (lo <= 0 && hi >= 0))
            return std::nullopt;
        return checked(low);
    }

    friend Bounded operator+(Bounded a, Bounded b)
    {
        const double sum = a.value_ + b.value_;
        if (a.error_ == 0 && b.error_ == 0) {
            if (sum - a.value_ == b.value_ && sum - b.value_ == a.value_)
                return Bounded(sum, 0);
            return Bounded(sum, std::fabs(sum) * kRounding);
        }
        return Bounded(sum, (a.error_ + b.error_) + std::fabs(sum) * kRounding);
    }
    friend Bounded operator-(Bounded a, Bounded b) { return a + (-b); }
    friend Bounded operator*(Bounded a, Bounded b)
    {
        const double product = a.value_ * b.value_;
        if (a.error_ == 0 && b.error_ == 0 && ((bitsOf(a) | bitsOf(b)) & kLow27) == 0)
            return Bounded(product, 0);
        // Term by term, so that an operand known to be exact costs nothing.
        double error = std::fabs(product) * kRounding;
        if (b.error_ != 0)
            error += std::fabs(a.value_) * b.error_;
        if (a.error_ != 0)
            error += std::fabs(b.value_) * a.error_;
        if (a.error_ != 0 && b.error_ != 0)
            error += a.error_ * b.error_;
        if (error == 0 && !(a.signKnown() && b.signKnown()))
            error = kUnknownSign;
        return Bounded(product, error);
    }
    constexpr Bounded operator-() const { return Bounded(-value_, error_); }

    // Whether the double road holds on this thread: rounding to nearest,
    // subnormals neither flushed to zero nor read as zero.
    static bool decidesHere()
    {
#if FLT_EVAL_METHOD != 0
        return false;  // doubles computed wider round twice
#elif defined(__wasm__)
        return true;  // WebAssembly has one mode, this one
#elif defined(__SSE2_MATH__) || defined(_M_X64)
        // The rounding control, flush to zero and subnormals read as zero.
        return (_mm_getcsr() & 0xE040u) == 0;
#elif defined(__aarch64__) && (defined(__GNUC__) || defined(__clang__))
        // The rounding mode, flush to zero, and the alternate handling's
        // flush of inputs.
        uint64_t fpcr = 0;
        asm volatile("mrs %0, fpcr" : "=r"(fpcr));
        return (fpcr & ((uint64_t{3} << 22) | (uint64_t{1} << 24) | 3u)) == 0;
#else
        volatile double one = 1;
        volatile double below = 0x1.8p-53;  // three quarters of the spacing above 1
        volatile float subnormal = 0x1p-149f;
        volatile double subnormalAsDouble = 0x1p-149;
        return one + below == 1 + 0x1p-52 && -one - below == -1 - 0x1p-52 && static_cast<double>(subnormal) != 0
            && static_cast<float>(subnormalAsDouble) != 0;
#endif
    }

private:
    static constexpr double kRounding = 0x1p-51;
    static constexpr double kUnknownSign = 0x1p-1000;            // any nonzero bound
    static constexpr uint64_t kLow27 = (uint64_t{1} << 27) - 1;  // below the top 26 of 53 bits

    constexpr Bounded(double value, double error) : value_(value), error_(error) {}

    static uint64_t bitsOf(Bounded v)
    {
        return calc::bitCast<uint64_t>(v.value_);
    }
    bool signKnown() const
    {
        return error_ == 0 || error_ < std::fabs(value_);
    }
    static float checked(float stored)
    {
        if ((calc::bitCast<uint32_t>(stored) & 0x7F800000u) == 0x7F800000u)
            detail::throwOverflow();
        return stored;
    }

    double value_ = 0;
    double error_ = 0;
};

}  // namespace calc
