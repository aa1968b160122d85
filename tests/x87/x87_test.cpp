// calc::Extended against the x87 unit itself. On x86 a long double is the x87
// 80-bit format, computed with a 64-bit significand and rounded to nearest
// even (the default control word), which is what Extended must reproduce in
// integer code on every machine. Random operands use a fixed seed, so a
// failure repeats; each one is printed in the 80-bit layout, ready to be added
// to the fixed cases below.

#include "calc/errors.h"
#include "calc/extended.h"
#include "calc/pension_rules.h"
#include "calc/power_of_ten.h"

#include <gtest/gtest.h>

#if defined(__x86_64__) || defined(__i386__)

#include <algorithm>
#include <bit>
#include <cmath>
#include <compare>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <utility>

namespace {

static_assert(std::numeric_limits<long double>::digits == 64, "long double is not the x87 format");

using calc::Extended;

constexpr uint64_t kTop = uint64_t{1} << 63;
constexpr int64_t kBias = 16383;
constexpr int64_t kMaxField = 0x7FFE;  // of a finite value
constexpr int64_t kMinExponent = 1 - kBias;
constexpr int64_t kMaxExponent = kMaxField - kBias;
constexpr int kCases = 2'000'000;  // random cases per operation
constexpr uint64_t kSeed = 20240601;

// ---------------------------------------------------------------------------
// The 80-bit layout: the significand with its explicit integer bit, then the
// sign bit over the 15-bit biased exponent.

struct Bits80 {
    uint64_t significand = 0;
    uint16_t signExponent = 0;
    friend bool operator==(const Bits80&, const Bits80&) = default;
};

int64_t exponentOf(Bits80 b)
{
    const int64_t field = b.signExponent & 0x7FFF;
    return field == 0 ? kMinExponent : field - kBias;
}

// A normal value; the exponent is clamped to the finite range.
Bits80 make(bool negative, int64_t exponent, uint64_t significand)
{
    const int64_t field = std::clamp<int64_t>(exponent + kBias, 1, kMaxField);
    return {significand, static_cast<uint16_t>((negative ? 0x8000 : 0) | field)};
}

Bits80 negated(Bits80 b)
{
    return {b.significand, static_cast<uint16_t>(b.signExponent ^ 0x8000)};
}

Bits80 bitsOf(long double x)
{
    unsigned char raw[sizeof(long double)];
    std::memcpy(raw, &x, sizeof raw);
    Bits80 b;
    std::memcpy(&b.significand, raw, 8);
    std::memcpy(&b.signExponent, raw + 8, 2);
    return b;
}

long double toLongDouble(Bits80 b)
{
    unsigned char raw[sizeof(long double)] = {};
    std::memcpy(raw, &b.significand, 8);
    std::memcpy(raw + 8, &b.signExponent, 2);
    long double x;
    std::memcpy(&x, raw, sizeof x);
    return x;
}

Extended toExtended(Bits80 b)
{
    return Extended::fromParts((b.signExponent & 0x8000) != 0, static_cast<int32_t>(exponentOf(b)), b.significand);
}

// An Extended in the 80-bit layout, or nothing when it is not in the one form
// the x87 stores (integer bit set, or the denormal exponent without it).
std::optional<Bits80> bitsOf(const Extended& e)
{
    const uint16_t sign = e.negative() ? 0x8000 : 0;
    if (e.significand() == 0)
        return Bits80{0, sign};
    if ((e.significand() & kTop) == 0) {
        if (e.exponent() != kMinExponent)
            return std::nullopt;
        return Bits80{e.significand(), sign};
    }
    const int64_t field = int64_t{e.exponent()} + kBias;
    if (field < 1 || field > kMaxField)
        return std::nullopt;
    return Bits80{e.significand(), static_cast<uint16_t>(sign | field)};
}

// ---------------------------------------------------------------------------
// What an operation gave: a value or the error it raised.

enum class Kind { value, overflow, invalid, divisionByZero, notCanonical };

template <class T>
struct Outcome {
    Kind kind = Kind::value;
    T value{};
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

Outcome<Bits80> valueOf(const Extended& e)
{
    const auto bits = bitsOf(e);
    if (!bits)
        return {Kind::notCanonical, {e.significand(), static_cast<uint16_t>(e.exponent())}};
    return {Kind::value, *bits};
}

template <class T, class Compute>
Outcome<T> attempt(Compute compute)
{
    try {
        return compute();
    } catch (const calc::EOverflow&) {
        return {Kind::overflow};
    } catch (const calc::EInvalidOp&) {
        return {Kind::invalid};
    } catch (const calc::Exception&) {
        return {Kind::divisionByZero};
    }
}

std::string text(Bits80 b)
{
    char out[96];
    std::snprintf(out, sizeof out, "{0x%016llX, 0x%04X} (%.21Lg)", static_cast<unsigned long long>(b.significand),
                  static_cast<unsigned>(b.signExponent), toLongDouble(b));
    return out;
}

std::string text(uint32_t floatBits)
{
    char out[48];
    std::snprintf(out, sizeof out, "0x%08X (%.9g)", static_cast<unsigned>(floatBits),
                  static_cast<double>(std::bit_cast<float>(floatBits)));
    return out;
}

std::string text(int64_t v)
{
    return std::to_string(v);
}

template <class T>
std::string text(const Outcome<T>& o)
{
    switch (o.kind) {
    case Kind::value:
        return text(o.value);
    case Kind::overflow:
        return "EOverflow";
    case Kind::invalid:
        return "EInvalidOp";
    case Kind::divisionByZero:
        return "division by zero";
    case Kind::notCanonical:
        return "a form the x87 never stores";
    }
    return "?";
}

std::string text(const Extended& e)
{
    return text(valueOf(e));
}

// Counts the mismatches of one operation and reports the first few in full.
class Mismatches {
public:
    template <class Describe>
    void check(bool same, Describe describe)
    {
        ++cases_;
        if (!same && ++count_ <= kShown)
            ADD_FAILURE() << describe();
    }
    void expectNone() const { EXPECT_EQ(count_, 0) << "mismatches in " << cases_ << " cases"; }

private:
    static constexpr int kShown = 10;
    int cases_ = 0;
    int count_ = 0;
};

// ---------------------------------------------------------------------------
// Random operands.

enum class Op { add, sub, mul, div };

const char* name(Op op)
{
    switch (op) {
    case Op::add:
        return "add";
    case Op::sub:
        return "sub";
    case Op::mul:
        return "mul";
    case Op::div:
        return "div";
    }
    return "?";
}

void PrintTo(Op op, std::ostream* out)
{
    *out << name(op);
}

class Operands {
public:
    explicit Operands(uint64_t seed) : rng_(seed) {}

    uint64_t raw() { return rng_(); }
    // Small choices share one draw, 32 bits each: the generator is most of
    // the run time. The bias of the modulo is far too small to matter here.
    int64_t between(int64_t lo, int64_t hi)
    {
        return lo + static_cast<int64_t>(take(32) % static_cast<uint64_t>(hi - lo + 1));
    }
    int between(int lo, int hi) { return static_cast<int>(between(int64_t{lo}, int64_t{hi})); }
    bool coin() { return take(1) != 0; }

    // A significand with its integer bit set, of a shape picked at random.
    uint64_t significand()
    {
        switch (between(0, 3)) {
        case 0:
            return raw() | kTop;
        case 1:
            return shortSignificand(between(1, 64));
        case 2: {
            // Runs of ones and zeros: long carries and borrows, sticky bits
            // right at the rounding position.
            uint64_t s = 0;
            bool ones = true;
            for (int left = 64; left > 0; ones = !ones) {
                const int run = std::min(left, between(1, 24));
                s = (s << run) | (ones ? (uint64_t{1} << run) - 1 : 0);
                left -= run;
            }
            return s;
        }
        default:
            switch (between(0, 3)) {
            case 0:
                return kTop + static_cast<uint64_t>(between(0, 3));
            case 1:
                return ~uint64_t{0} - static_cast<uint64_t>(between(0, 3));
            case 2:
                return kTop | uint64_t{1} << between(0, 62);
            default:
                return ~uint64_t{0} << between(0, 63);
            }
        }
    }

    // An odd number of exactly `bits` significant bits, moved to the top.
    uint64_t shortSignificand(int bits)
    {
        const uint64_t odd = (raw() >> (64 - bits)) | 1 | (uint64_t{1} << (bits - 1));
        return odd << (64 - bits);
    }

    // The top `kept` bits at random (0..63), then exactly half a unit of the
    // last of them: a value halfway between two neighbours of `kept` bits.
    uint64_t tieSignificand(int kept)
    {
        const uint64_t half = kTop >> kept;
        return ((raw() | kTop) & ~((half << 1) - 1)) | half;
    }

    // The smallest step away from a tie, either way.
    uint64_t nearTieSignificand(int kept)
    {
        const uint64_t s = tieSignificand(kept);
        return (coin() && s != ~uint64_t{0}) || s == kTop ? s + 1 : s - 1;
    }

    Bits80 normal(int64_t exponent) { return make(coin(), exponent, significand()); }
    Bits80 denormal() { return {significand() >> between(1, 63), static_cast<uint16_t>(coin() ? 0x8000 : 0)}; }
    Bits80 zero() { return {0, static_cast<uint16_t>(coin() ? 0x8000 : 0)}; }
    // At the bottom of the normal range or below it.
    Bits80 tiny() { return coin() ? denormal() : normal(kMinExponent + between(0, 80)); }

    // Finite, with subnormals and zeros well represented.
    float anyFloat()
    {
        auto bits = static_cast<uint32_t>(raw());
        if (between(0, 7) == 0)
            bits &= 0x807FFFFF;
        if ((bits & 0x7F800000) == 0x7F800000)
            bits ^= 0x40000000;
        return std::bit_cast<float>(bits);
    }
    double anyDouble()
    {
        uint64_t bits = raw();
        if (between(0, 7) == 0)
            bits &= 0x800FFFFFFFFFFFFF;
        if ((bits & 0x7FF0000000000000) == 0x7FF0000000000000)
            bits ^= 0x4000000000000000;
        return std::bit_cast<double>(bits);
    }
    int64_t anyInt64()
    {
        const uint64_t magnitude = raw() >> between(0, 63);
        return static_cast<int64_t>(coin() ? uint64_t{0} - magnitude : magnitude);
    }

    // The kinds of value the rules feed in: singles, doubles, integers, zeros.
    Bits80 scalar()
    {
        switch (between(0, 3)) {
        case 0:
            return bitsOf(static_cast<long double>(anyFloat()));
        case 1:
            return bitsOf(static_cast<long double>(anyDouble()));
        case 2:
            return bitsOf(static_cast<long double>(anyInt64()));
        default:
            return zero();
        }
    }

    std::pair<Bits80, Bits80> pair(Op op)
    {
        const int scenario = between(0, 19);
        if (scenario < 6) {  // ordinary sizes, exponents close enough to interact
            const int64_t ea = between(-100, 100);
            return {normal(ea), normal(ea + between(-70, 70))};
        }
        if (scenario < 8)
            return {normal(between(-8000, 8000)), normal(between(-8000, 8000))};
        if (scenario < 10) {  // nearly equal magnitudes: cancellation
            const Bits80 a = normal(between(-100, 100));
            return {a, make(coin(), exponentOf(a) + between(-1, 1), a.significand ^ (raw() >> between(1, 63)))};
        }
        if (scenario < 12)
            return tie(op);
        if (scenario < 14)
            return {scalar(), scalar()};
        if (scenario < 15)  // results at the top of the range and beyond it
            return aimedAt(op, kMaxExponent + between(-3, 3));
        if (scenario < 17) {  // results at the bottom of the range and below it
            if (coin())
                return aimedAt(op, kMinExponent + between(-70, 3));
            return {tiny(), tiny()};
        }
        if (scenario < 18)
            return swapped({zero(), coin() ? zero() : normal(between(-100, 100))});
        return swapped({tiny(), normal(between(-100, 100))});
    }

    // Pairs to order: equal, opposite, neighbouring, or as for arithmetic.
    std::pair<Bits80, Bits80> comparable()
    {
        const Bits80 a = coin() ? normal(between(-100, 100)) : scalar();
        switch (between(0, 3)) {
        case 0:
            return {a, a};
        case 1:
            return swapped({a, negated(a)});
        case 2:
            if (a.significand == 0 || a.significand == ~uint64_t{0} || a.significand == kTop)
                return {a, a};
            return swapped({a, {a.significand + (coin() ? 1 : uint64_t{0} - 1), a.signExponent}});
        default:
            return pair(Op::sub);
        }
    }

private:
    std::pair<Bits80, Bits80> swapped(std::pair<Bits80, Bits80> p)
    {
        if (coin())
            std::swap(p.first, p.second);
        return p;
    }

    // Exact results halfway between two neighbouring significands (or, for a
    // quotient, which can never be halfway, exact quotients).
    std::pair<Bits80, Bits80> tie(Op op)
    {
        const int64_t ea = between(-100, 100);
        switch (op) {
        case Op::mul: {
            // Odd significands of k1 and k2 bits: their odd product has
            // k1 + k2 - 1 or k1 + k2 bits, so k1 + k2 = 65 is exact or a tie.
            const int k1 = between(1, 64);
            const int k2 = std::clamp(65 - k1 + between(0, 1), 1, 64);
            return {make(coin(), ea, shortSignificand(k1)), make(coin(), between(-100, 100), shortSignificand(k2))};
        }
        case Op::div: {
            const int kq = between(1, 63);
            const Bits80 q = make(coin(), ea, shortSignificand(kq));
            const Bits80 b = make(coin(), between(-100, 100), shortSignificand(between(1, 64 - kq)));
            return {bitsOf(toLongDouble(q) * toLongDouble(b)), b};  // exact
        }
        default: {
            // b's lowest bit at about half a unit of a's last place.
            const int k = between(1, 40);
            const Bits80 a = normal(ea);
            return swapped({a, make(coin(), ea - 65 + k + between(-1, 1), shortSignificand(k))});
        }
        }
    }

    // Operands whose exact result has about the given exponent.
    std::pair<Bits80, Bits80> aimedAt(Op op, int64_t target)
    {
        switch (op) {
        case Op::mul: {
            const int64_t ea = between(std::max(target - kMaxExponent, kMinExponent),
                                       std::min(target - kMinExponent, kMaxExponent));
            return {normal(ea), normal(target - ea)};
        }
        case Op::div: {
            const int64_t ea = between(std::max(target + kMinExponent, kMinExponent),
                                       std::min(target + kMaxExponent, kMaxExponent));
            return {normal(ea), normal(ea - target)};
        }
        default:
            return {normal(target - between(0, 2)), normal(target - between(0, 2))};
        }
    }

    uint64_t take(int bits)
    {
        if (left_ < bits) {
            pool_ = rng_();
            left_ = 64;
        }
        const uint64_t v = pool_ & ((uint64_t{1} << bits) - 1);
        pool_ >>= bits;
        left_ -= bits;
        return v;
    }

    std::mt19937_64 rng_;
    uint64_t pool_ = 0;
    int left_ = 0;
};

// ---------------------------------------------------------------------------
// The checks, each against what the x87 computes.

long double apply(Op op, long double x, long double y)
{
    switch (op) {
    case Op::add:
        return x + y;
    case Op::sub:
        return x - y;
    case Op::mul:
        return x * y;
    case Op::div:
        return x / y;
    }
    return 0;
}

Extended apply(Op op, const Extended& a, const Extended& b)
{
    switch (op) {
    case Op::add:
        return a + b;
    case Op::sub:
        return a - b;
    case Op::mul:
        return a * b;
    case Op::div:
        return a / b;
    }
    return {};
}

void checkArithmetic(Mismatches& m, Op op, Bits80 a, Bits80 b)
{
    const long double x = toLongDouble(a), y = toLongDouble(b);
    Outcome<Bits80> want;
    if (op == Op::div && y == 0) {
        want = {Kind::divisionByZero};
    } else {
        const long double r = apply(op, x, y);
        // Where the masked x87 gives an infinity, the overflow trap fires.
        want = std::isinf(r) ? Outcome<Bits80>{Kind::overflow} : Outcome<Bits80>{Kind::value, bitsOf(r)};
    }
    const auto got = attempt<Bits80>([&] { return valueOf(apply(op, toExtended(a), toExtended(b))); });
    m.check(want == got, [&] {
        return std::string(name(op)) + "\n  a = " + text(a) + "\n  b = " + text(b) + "\n  long double: " + text(want)
            + "\n  Extended:    " + text(got);
    });
}

void checkOrdering(Mismatches& m, Bits80 a, Bits80 b)
{
    const long double x = toLongDouble(a), y = toLongDouble(b);
    const int want = x < y ? -1 : x > y ? 1 : 0;
    const std::partial_ordering o = toExtended(a) <=> toExtended(b);
    const int got = o < 0 ? -1 : o > 0 ? 1 : o == 0 ? 0 : 2;
    m.check(want == got, [&] {
        return "a <=> b\n  a = " + text(a) + "\n  b = " + text(b) + "\n  long double: " + std::to_string(want)
            + "\n  Extended:    " + std::to_string(got);
    });
}

void checkToFloat(Mismatches& m, Bits80 a)
{
    const long double x = toLongDouble(a);
    // Beyond the largest single plus half its last unit the store gives an
    // infinity (the halfway point itself rounds up to even).
    const bool beyond = std::fabs(x) >= 0x1.ffffffp127L;
    const float f = static_cast<float>(x);
    if (std::isinf(f) != beyond)
        ADD_FAILURE() << "the single range check is wrong for " << text(a);
    const Outcome<uint32_t> want = beyond ? Outcome<uint32_t>{Kind::overflow}
                                          : Outcome<uint32_t>{Kind::value, std::bit_cast<uint32_t>(f)};
    const auto got = attempt<uint32_t>([&] {
        return Outcome<uint32_t>{Kind::value, std::bit_cast<uint32_t>(toExtended(a).toFloat())};
    });
    m.check(want == got, [&] {
        return "toFloat\n  a = " + text(a) + "\n  long double: " + text(want) + "\n  Extended:    " + text(got);
    });
}

void checkToInt64(Mismatches& m, Bits80 a)
{
    const long double x = toLongDouble(a);
    const long double rounded = std::rint(x);  // nearest, ties to even
    const bool fits = rounded >= -0x1p63L && rounded < 0x1p63L;
    const Outcome<int64_t> want = fits ? Outcome<int64_t>{Kind::value, std::llrint(x)}
                                       : Outcome<int64_t>{Kind::invalid};
    const auto got = attempt<int64_t>([&] { return Outcome<int64_t>{Kind::value, toExtended(a).toInt64()}; });
    m.check(want == got, [&] {
        return "toInt64\n  a = " + text(a) + "\n  long double: " + text(want) + "\n  Extended:    " + text(got);
    });
}

// ---------------------------------------------------------------------------
// Fixed cases: the edges worth naming, and every mismatch ever found.

struct ArithmeticCase {
    Op op;
    Bits80 a, b;
};

constexpr Bits80 kLargest{~uint64_t{0}, 0x7FFE};
constexpr Bits80 kSmallestDenormal{1, 0};
constexpr Bits80 kSmallestNormal{kTop, 0x0001};
constexpr Bits80 kOne{kTop, 0x3FFF};
constexpr Bits80 kThree{kTop | kTop >> 1, 0x4000};
constexpr Bits80 kPlusZero{0, 0};
constexpr Bits80 kMinusZero{0, 0x8000};

constexpr ArithmeticCase kArithmeticCases[] = {
    {Op::add, kLargest, {kTop, 0x7FFE - 64}},          // + half a unit: the tie rounds up, beyond the range
    {Op::add, kLargest, {~uint64_t{0}, 0x7FFE - 65}},  // + just under half a unit: stays
    {Op::sub, {~uint64_t{0}, 0xFFFE}, {kTop, 0x7FFE - 64}},
    {Op::mul, kLargest, {kTop | 1, 0x3FFF}},             // times 1 + 2^-63
    {Op::div, kLargest, {~uint64_t{0}, 0x3FFE}},         // by just under 1
    {Op::mul, kSmallestDenormal, {kTop, 0x3FFE}},        // times 0.5: a tie, to even: +0
    {Op::mul, {1, 0x8000}, {kTop | kTop >> 1, 0x3FFF}},  // times 1.5: a tie, to even: -2 units
    {Op::div, kSmallestDenormal, {kTop, 0x4000}},
    {Op::sub, kSmallestNormal, kSmallestDenormal},         // a denormal result
    {Op::add, {~uint64_t{0} >> 1, 0}, kSmallestDenormal},  // denormals adding up to a normal
    {Op::mul, kSmallestNormal, kSmallestNormal},           // underflows to +0
    {Op::add, kMinusZero, kMinusZero},
    {Op::add, kPlusZero, kMinusZero},
    {Op::sub, kMinusZero, kPlusZero},
    {Op::sub, kPlusZero, kPlusZero},
    {Op::sub, kThree, kThree},  // exact cancellation gives +0
    {Op::add, {kTop | kTop >> 1, 0xC000}, kThree},
    {Op::mul, kMinusZero, kThree},
    {Op::div, kPlusZero, {kTop | kTop >> 1, 0xC000}},
    {Op::div, kOne, kThree},
    {Op::div, kOne, kPlusZero},
    {Op::div, kPlusZero, kMinusZero},
    {Op::add, {kTop, 0x403E}, {kTop, 0xBFFE}},  // 2^63 - 0.5: a borrow through all 64 bits
    {Op::sub, {kTop, 0x3FFF}, {~uint64_t{0}, 0x3FFE - 64}},
};

constexpr Bits80 kToFloatCases[] = {
    {0xFFFFFF8000000000, 0x407E},  // halfway above the largest single: rounds up, overflow
    {0xFFFFFF7FFFFFFFFF, 0x407E},  // just below it: the largest single
    {0xFFFFFF8000000000, 0xC07E},
    {kTop, 0x407F},                // 2^128
    {kTop, 0x3F69},                // 2^-150, half the smallest subnormal: to even, +0
    {kTop | 1, 0x3F69},            // just above: the smallest subnormal
    {kTop, 0xBF69},                // -2^-150: -0
    {kTop | kTop >> 1, 0x3F6A},    // 1.5 smallest subnormals: to even, 2 of them
    {0xFFFFFF0000000000, 0x3F80},  // rounds up across into the smallest normal
    kSmallestDenormal,
    kMinusZero,
    kLargest,
};

constexpr Bits80 kToInt64Cases[] = {
    {~uint64_t{0}, 0x403D},       // 2^63 - 0.5: to even, 2^63, out of range
    {~uint64_t{0} << 1, 0x403D},  // 2^63 - 1
    {kTop, 0xC03E},               // -2^63
    {kTop | 1, 0xC03E},           // -2^63 - 1
    {kTop, 0x403E},               // 2^63
    {kTop, 0x3FFE},               // 0.5: to even, 0
    {kTop | kTop >> 1, 0x3FFF},   // 1.5: 2
    {kTop | kTop >> 2, 0xC000},   // -2.5: -2
    {~uint64_t{0}, 0x3FFD},       // just under 0.5
    kSmallestDenormal,
    kMinusZero,
    kLargest,
};

// ---------------------------------------------------------------------------

class X87Arithmetic : public ::testing::TestWithParam<Op> {};

TEST_P(X87Arithmetic, MatchesLongDoubleOnRandomOperands)
{
    const Op op = GetParam();
    Operands operands(kSeed + static_cast<uint64_t>(op));
    Mismatches m;
    for (int i = 0; i < kCases; ++i) {
        const auto [a, b] = operands.pair(op);
        checkArithmetic(m, op, a, b);
    }
    m.expectNone();
}

INSTANTIATE_TEST_SUITE_P(Ops, X87Arithmetic, ::testing::Values(Op::add, Op::sub, Op::mul, Op::div),
                         [](const ::testing::TestParamInfo<Op>& p) { return std::string(name(p.param)); });

TEST(X87, FixedCases)
{
    Mismatches m;
    for (const ArithmeticCase& c : kArithmeticCases) {
        checkArithmetic(m, c.op, c.a, c.b);
        checkOrdering(m, c.a, c.b);
    }
    for (const Bits80 a : kToFloatCases)
        checkToFloat(m, a);
    for (const Bits80 a : kToInt64Cases)
        checkToInt64(m, a);
    m.expectNone();
}

TEST(X87, Ordering)
{
    Operands operands(kSeed + 10);
    Mismatches m;
    for (int i = 0; i < kCases; ++i) {
        const auto [a, b] = operands.comparable();
        checkOrdering(m, a, b);
    }
    m.expectNone();
}

TEST(X87, FromFloat)
{
    Operands operands(kSeed + 11);
    Mismatches m;
    for (int i = 0; i < kCases; ++i) {
        auto bits = static_cast<uint32_t>(operands.raw());
        if (operands.between(0, 7) == 0)
            bits &= 0x807FFFFF;  // zeros and subnormals
        else if (operands.between(0, 15) == 0)
            bits |= 0x7F800000;  // infinities and NaNs
        const float f = std::bit_cast<float>(bits);
        const Outcome<Bits80> want = std::isfinite(f)
            ? Outcome<Bits80>{Kind::value, bitsOf(static_cast<long double>(f))}
            : Outcome<Bits80>{Kind::invalid};
        const auto got = attempt<Bits80>([&] { return valueOf(Extended::fromFloat(f)); });
        m.check(want == got, [&] { return "fromFloat " + text(bits) + ": " + text(want) + " vs " + text(got); });
    }
    m.expectNone();
}

TEST(X87, FromDouble)
{
    Operands operands(kSeed + 12);
    Mismatches m;
    for (int i = 0; i < kCases; ++i) {
        uint64_t bits = operands.raw();
        if (operands.between(0, 7) == 0)
            bits &= 0x800FFFFFFFFFFFFF;  // zeros and subnormals
        else if (operands.between(0, 15) == 0)
            bits |= 0x7FF0000000000000;  // infinities and NaNs
        const double d = std::bit_cast<double>(bits);
        const Outcome<Bits80> want = std::isfinite(d)
            ? Outcome<Bits80>{Kind::value, bitsOf(static_cast<long double>(d))}
            : Outcome<Bits80>{Kind::invalid};
        const auto got = attempt<Bits80>([&] { return valueOf(Extended::fromDouble(d)); });
        m.check(want == got, [&] {
            char hex[24];
            std::snprintf(hex, sizeof hex, "0x%016llX", static_cast<unsigned long long>(bits));
            return "fromDouble " + std::string(hex) + ": " + text(want) + " vs " + text(got);
        });
    }
    m.expectNone();
}

TEST(X87, FromInt64)
{
    Operands operands(kSeed + 13);
    Mismatches m;
    for (int i = -2; i < kCases; ++i) {
        const int64_t v = i == -2 ? std::numeric_limits<int64_t>::min()
            : i == -1             ? std::numeric_limits<int64_t>::max()
                                  : operands.anyInt64();
        const Outcome<Bits80> want{Kind::value, bitsOf(static_cast<long double>(v))};
        const auto got = attempt<Bits80>([&] { return valueOf(Extended::fromInt64(v)); });
        m.check(want == got, [&] { return "fromInt64 " + std::to_string(v) + ": " + text(want) + " vs " + text(got); });
    }
    m.expectNone();
}

TEST(X87, ToFloat)
{
    Operands r(kSeed + 14);
    Mismatches m;
    for (int i = 0; i < kCases; ++i) {
        const int scenario = r.between(0, 9);
        if (scenario < 3) {  // around the single range, every significand shape
            checkToFloat(m, r.normal(r.between(-160, 135)));
        } else if (scenario < 7) {  // exact ties and their neighbours, subnormal ones too
            const int64_t e = r.between(-150, 127);
            const int kept = e >= -126 ? 24 : static_cast<int>(24 - (-126 - e));
            const uint64_t s = scenario < 6 ? r.tieSignificand(kept) : r.nearTieSignificand(kept);
            checkToFloat(m, make(r.coin(), e, s));
        } else if (scenario < 8) {  // the overflow threshold
            const uint64_t s = 0xFFFFFF8000000000 + static_cast<uint64_t>(r.between(-4, 4))
                + (r.coin() ? uint64_t{1} << r.between(0, 38) : 0);
            checkToFloat(m, make(r.coin(), 127 + r.between(0, 1), s));
        } else if (scenario < 9) {
            checkToFloat(m, r.coin() ? r.normal(r.between(kMinExponent, kMaxExponent)) : r.tiny());
        } else {
            checkToFloat(m, r.scalar());
        }
    }
    m.expectNone();
}

TEST(X87, ToInt64)
{
    Operands r(kSeed + 15);
    Mismatches m;
    for (int i = 0; i < kCases; ++i) {
        const int scenario = r.between(0, 5);
        if (scenario < 2) {
            checkToInt64(m, r.normal(r.between(-3, 64)));
        } else if (scenario < 5) {  // exact ties (x.5) and their neighbours
            const int64_t e = r.between(-1, 62);
            const int kept = static_cast<int>(e + 1);
            const uint64_t s = scenario < 4 ? r.tieSignificand(kept) : r.nearTieSignificand(kept);
            checkToInt64(m, make(r.coin(), e, s));
        } else {
            checkToInt64(m, r.coin() ? r.normal(r.between(kMinExponent, kMaxExponent)) : r.scalar());
        }
    }
    m.expectNone();
}

TEST(X87, OneTwelfthIsTheNearestValue)
{
    volatile long double twelve = 12;  // divided at run time, by the x87
    EXPECT_EQ(text(calc::oneTwelfth()), text(bitsOf(1.0L / twelve)));
}

TEST(X87, PowersOfTenAreCorrectlyRounded)
{
    uint64_t five = 1;  // 5^n, exact up to n = 27
    for (int n = 0; n <= calc::kMaxPowerOfTen; ++n) {
        // glibc's strtold rounds correctly, to nearest even.
        const std::string decimal = "1e" + std::to_string(n);
        const long double parsed = std::strtold(decimal.c_str(), nullptr);
        EXPECT_EQ(text(calc::powerOfTen(n)), text(bitsOf(parsed))) << "10^" << n;
        if (n <= 27) {
            EXPECT_EQ(text(calc::powerOfTen(n)), text(bitsOf(std::ldexp(static_cast<long double>(five), n))))
                << "10^" << n;
            five *= 5;
        }
    }
    EXPECT_TRUE(std::isinf(std::strtold("1e4933", nullptr))) << "10^4933 is beyond the working range";
}

}  // namespace

#else

TEST(X87, ComparedWithLongDouble)
{
    GTEST_SKIP() << "long double is the x87 format only on x86";
}

#endif
