#pragma once
// The working precision computed by the machine itself where the machine is an
// x87 unit (x86 and x86-64 with GCC or Clang): a long double with a 64-bit
// significand, rounded to nearest even. It offers what the rules use of
// Extended, with the same results, and Extended stays the arithmetic of every
// other target. The control word is set for each computation and restored
// after it (X87Scope), never assumed: a library or a caller may have changed
// the precision or the rounding.
//
// The singles enter through an empty volatile asm and results leave through
// another, so the compiler cannot move the arithmetic on them out of the scope
// whose control word it needs (the constants alone fold at compile time, to
// the same nearest value).

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))                            \
    && !defined(WIEKOLA_SOFTWARE_ARITHMETIC)
#define WIEKOLA_X87 1
#endif

#ifdef WIEKOLA_X87

#include "extended.h"
#include "portable.h"

#include <cstdint>
#include <limits>

namespace calc {

static_assert(std::numeric_limits<long double>::digits == 64, "long double is not the x87 format");

class X87 {
public:
    constexpr X87() = default;
    constexpr X87(int value) : value_(value) {}  // NOLINT: small exact constants, as Extended's

    // Exact; inf and NaN raise EInvalidOp, as Extended's.
    static X87 fromFloat(float value)
    {
        if ((calc::bitCast<uint32_t>(value) & 0x7F800000u) == 0x7F800000u)
            detail::throwInvalidOp();
        return entered(value);
    }
    // The rules' constants: they fold where the compiler can.
    static constexpr X87 fromDouble(double value)
    {
        if ((calc::bitCast<uint64_t>(value) & 0x7FF0000000000000u) == 0x7FF0000000000000u)
            detail::throwInvalidOp();
        return X87(value, 0);
    }

    // The store to single precision (one rounding, gradual underflow); a
    // result beyond the single range raises EOverflow, as Extended's.
    float toFloat() const
    {
        float stored = static_cast<float>(value_);
        asm volatile("" : "+m"(stored));
        if ((calc::bitCast<uint32_t>(stored) & 0x7F800000u) == 0x7F800000u)
            detail::throwOverflow();
        return stored;
    }

    // Operands are singles and the rules' constants: no step can leave the
    // 15-bit exponent range, so no step checks it.
    friend X87 operator+(X87 a, X87 b) { return X87(a.value_ + b.value_, 0); }
    friend X87 operator-(X87 a, X87 b) { return X87(a.value_ - b.value_, 0); }
    friend X87 operator*(X87 a, X87 b) { return X87(a.value_ * b.value_, 0); }
    friend X87 operator/(X87 a, X87 b) { return X87(a.value_ / b.value_, 0); }

private:
    constexpr X87(long double value, int /*exact*/) : value_(value) {}
    static X87 entered(long double value)
    {
        asm volatile("" : "+t"(value));
        return X87(value, 0);
    }

    long double value_ = 0;
};

// While alive: 64-bit precision, rounding to nearest, every exception masked
// (overflow into the single range is found on the store). The caller's control
// word comes back at the end, also when a step throws.
class X87Scope {
public:
    X87Scope()
    {
        asm volatile("fnstcw %0" : "=m"(saved_));
        const uint16_t wanted = static_cast<uint16_t>((saved_ & ~kControlled) | kWanted);
        changed_ = wanted != saved_;
        if (changed_)
            asm volatile("fldcw %0" : : "m"(wanted));
    }
    ~X87Scope()
    {
        if (!changed_)
            return;
        // A caller who unmasked an exception must not find it raised by the
        // flags this computation left (inexact, at least).
        if ((saved_ & kMasks) != kMasks)
            asm volatile("fnclex");
        asm volatile("fldcw %0" : : "m"(saved_));
    }
    X87Scope(const X87Scope&) = delete;
    X87Scope& operator=(const X87Scope&) = delete;

private:
    // Rounding (bits 10-11), precision (8-9) and the six exception masks (0-5).
    static constexpr uint16_t kControlled = 0x0F3F;
    static constexpr uint16_t kMasks = 0x003F;
    static constexpr uint16_t kWanted = 0x033F;  // nearest, 64 bits, all masked
    uint16_t saved_ = 0;
    bool changed_ = false;
};

}  // namespace calc

#endif
