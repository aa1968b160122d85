// The double road of the rules (calc::Bounded) against the portable working
// precision (calc::Extended), which the x87 tests hold to the unit itself: a
// store the double road decides is Extended's single bit for bit, or the same
// EOverflow, for the shapes of expression the rules compute, with random
// operands of every magnitude and at the points where the single's rounding
// changes (ties, the overflow threshold, subnormals, zeros and their signs);
// and the whole rules on the double road, handing over to Extended where it
// does not decide, give every stored intermediate and error as the portable
// rules do.

#include "calc/bounded.h"
#include "calc/errors.h"
#include "calc/extended.h"
#include "calc/pension_rules.h"
#include "calc/portable.h"

#include <gtest/gtest.h>

#include <array>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using calc::Bounded;
using calc::Extended;

// What a store gave: its bits, EOverflow, or (the double road) nothing.
struct Store {
    enum class Kind { single, overflow, undecided } kind = Kind::single;
    uint32_t bits = 0;
    friend bool operator==(const Store&, const Store&) = default;
};

std::string describe(const Store& s)
{
    if (s.kind == Store::Kind::overflow)
        return "EOverflow";
    if (s.kind == Store::Kind::undecided)
        return "undecided";
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%08x", static_cast<unsigned>(s.bits));
    return buffer;
}

Store storeOf(const Extended& x)
{
    try {
        return {Store::Kind::single, calc::bitCast<uint32_t>(x.toFloat())};
    } catch (const calc::EOverflow&) {
        return {Store::Kind::overflow, 0};
    }
}

Store storeOf(const Bounded& b)
{
    try {
        const std::optional<float> single = b.stored();
        if (!single)
            return {Store::Kind::undecided, 0};
        return {Store::Kind::single, calc::bitCast<uint32_t>(*single)};
    } catch (const calc::EOverflow&) {
        return {Store::Kind::overflow, 0};
    }
}

// The 1/12 of each road, as the rules take it.
Extended twelfth(Extended)
{
    return calc::oneTwelfth();
}
Bounded twelfth(Bounded)
{
    return Bounded::approximating(1.0 / 12.0, 0x1p-54);
}

// The rules' shapes of expression over singles a, b, c and a double k.
struct Operands {
    float a, b, c;
    double k;
};
template <class A>
using Shape = A (*)(const Operands&);

template <class A>
A f(float v)
{
    return A::fromFloat(v);
}

template <class A>
constexpr std::array<Shape<A>, 9> kShapes{
    [](const Operands& o) { return f<A>(o.a) + f<A>(o.b); },
    [](const Operands& o) { return f<A>(o.a) - f<A>(o.b); },
    [](const Operands& o) { return f<A>(o.a) * f<A>(o.b); },
    [](const Operands& o) { return (f<A>(o.a) + f<A>(o.b)) + f<A>(o.c); },
    [](const Operands& o) { return (f<A>(o.a) * f<A>(o.b)) * A::fromDouble(o.k); },
    [](const Operands& o) { return ((twelfth(A()) * f<A>(o.a)) * A::fromDouble(o.k)) + f<A>(o.b); },
    [](const Operands& o) { return ((f<A>(o.a) * A::fromDouble(o.k)) - f<A>(o.b)) - f<A>(o.c); },
    [](const Operands& o) { return ((f<A>(o.a) + f<A>(o.b)) * A(13)) * twelfth(A()); },
    [](const Operands& o) { return (((f<A>(o.a) - A(36)) * twelfth(A())) * A::fromDouble(o.k)) + f<A>(o.b); },
};

// The rules' double constants, and a few of other magnitudes.
constexpr std::array<double, 12> kConstants{2.6, 0.5, 1.3, 7.8, 0.7, 0.01, 0.09, 0.0775, 0.19, 47.71, 3.0e9, 1e-9};

// splitmix64: the same sequence on every machine.
class Sequence {
public:
    uint64_t next()
    {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }

private:
    uint64_t state_ = 20080526;
};

// A single as the rules meet them: any finite one, a whole number of months
// or years, an amount in grosze, a power of two and its neighbours, a
// subnormal, a zero of either sign, the largest ones.
float operand(Sequence& s)
{
    const float sign = s.below(4) == 0 ? -1.0f : 1.0f;
    switch (s.below(9)) {
    case 0: {
        const auto bits = static_cast<uint32_t>(s.next()) & 0x7F7FFFFFu;  // finite
        return sign * calc::bitCast<float>(bits);
    }
    case 1:
        return sign * static_cast<float>(s.below(600));
    case 2:
        return sign * static_cast<float>(static_cast<double>(s.below(10'000'000)) / 100.0);
    case 3: {
        const float p = std::ldexp(1.0f, s.below(280) - 149);
        const auto bits = calc::bitCast<uint32_t>(p) + static_cast<uint32_t>(s.below(5)) - 2u;
        return sign * calc::bitCast<float>(bits & 0x7F7FFFFFu);
    }
    case 4:
        return sign * calc::bitCast<float>(static_cast<uint32_t>(s.next() % 0x800000u));  // subnormal
    case 5:
        return sign * 0.0f;
    case 6:
        return sign * calc::bitCast<float>(0x7F7FFFFFu - static_cast<uint32_t>(s.below(4)));
    case 7:
        return sign * static_cast<float>(s.below(81)) + static_cast<float>(s.below(1000)) / 1000.0f;
    default:
        return sign * 75.0f;
    }
}

TEST(DoubleRoad, DecidesOnlyExtendedsSingleForTheRulesShapes)
{
    Sequence s;
    long undecided = 0, mismatches = 0;
    constexpr long kCases = 200'000;
    for (long n = 0; n < kCases; ++n) {
        const Operands o{operand(s), operand(s), operand(s), kConstants[static_cast<size_t>(s.below(12))]};
        for (size_t shape = 0; shape < kShapes<Bounded>.size(); ++shape) {
            const Store want = storeOf(kShapes<Extended>[shape](o));
            const Store got = storeOf(kShapes<Bounded>[shape](o));
            if (got.kind == Store::Kind::undecided) {
                ++undecided;
            } else if (got != want && ++mismatches <= 5) {
                ADD_FAILURE() << "shape " << shape << " a=" << o.a << " b=" << o.b << " c=" << o.c << " k=" << o.k
                              << ": " << describe(got) << " for " << describe(want);
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
    // Undecided stores are rare (they cost the portable arithmetic).
    EXPECT_LT(undecided, kCases * static_cast<long>(kShapes<Bounded>.size()) / 20);
}

// An exact sum or product is decided wherever it falls, midpoints between
// singles included; a midpoint missed by less than the double can hold is not.
struct Edge {
    const char* what;
    std::function<Bounded()> doubles;
    std::function<Extended()> working;
    bool decided;
};

template <class A>
A sum(const std::vector<double>& terms)
{
    A total = A::fromDouble(terms.front());
    for (size_t i = 1; i < terms.size(); ++i)
        total = total + A::fromDouble(terms[i]);
    return total;
}

Edge sumEdge(const char* what, std::vector<double> terms, bool decided)
{
    return {what, [=] { return sum<Bounded>(terms); }, [=] { return sum<Extended>(terms); }, decided};
}

Edge productEdge(const char* what, double a, double b, bool decided)
{
    return {what, [=] { return Bounded::fromDouble(a) * Bounded::fromDouble(b); },
            [=] { return Extended::fromDouble(a) * Extended::fromDouble(b); }, decided};
}

TEST(DoubleRoad, AtThePointsWhereTheSinglesRoundingChanges)
{
    const double maxSingle = std::numeric_limits<float>::max();
    const std::vector<Edge> edges{
        sumEdge("a tie, to the even single below", {1.0, 0x1p-24}, true),
        sumEdge("a tie, to the even single above", {1.0 + 0x1p-23, 0x1p-24}, true),
        sumEdge("a negative tie", {-1.0 - 0x1p-23, -0x1p-24}, true),
        sumEdge("just above a tie", {1.0, 0x1p-24, 0x1p-50}, true),
        // 61 bits: the double falls on the tie, the working precision above it.
        sumEdge("a tie in doubles, not in 64 bits", {1.0, 0x1p-24, 0x1p-60}, false),
        sumEdge("below a tie by less than 64 bits hold", {1.0, 0x1p-24, -0x1p-70}, false),
        sumEdge("the overflow threshold, a tie to infinity", {maxSingle, 0x1p103}, true),
        sumEdge("just below the overflow threshold", {maxSingle, 0x1p102}, true),
        sumEdge("beyond it", {maxSingle, maxSingle}, true),
        sumEdge("the threshold less a part beyond the double", {maxSingle, 0x1p103, -0x1p40}, false),
        productEdge("half the smallest subnormal: a tie to zero", 0x1p-75, 0x1p-75, true),
        productEdge("a negative tie to minus zero", -0x1p-75, 0x1p-75, true),
        productEdge("one and a half of the smallest subnormal: a tie to two", 0x1.8p-75, 0x1p-74, true),
        productEdge("the smallest normal single", 0x1p-63, 0x1p-63, true),
        productEdge("an inexact product near a subnormal", 0x1.5555555555555p-75, 0x1p-74, true),
        sumEdge("x - x is +0", {2.5, -2.5}, true),
        sumEdge("-0 + -0 is -0", {-0.0, -0.0}, true),
        sumEdge("-0 + 0 is +0", {-0.0, 0.0}, true),
        productEdge("-0 times a positive value is -0", -0.0, 5.0, true),
        {"1/12 times -0 is -0", [] { return twelfth(Bounded()) * Bounded::fromDouble(-0.0); },
         [] { return twelfth(Extended()) * Extended::fromDouble(-0.0); }, true},
        {"(1/12 times -0) times -2.6 is +0",
         [] { return (twelfth(Bounded()) * Bounded::fromDouble(-0.0)) * Bounded::fromDouble(-2.6); },
         [] { return (twelfth(Extended()) * Extended::fromDouble(-0.0)) * Extended::fromDouble(-2.6); }, true},
        // The difference of two inexact products that agree in doubles: zero
        // in doubles, not known to be zero (nor its sign) in 64 bits.
        {"a cancellation of inexact values",
         [] { return (twelfth(Bounded()) * Bounded(3)) - (twelfth(Bounded()) * Bounded(3)); },
         [] { return (twelfth(Extended()) * Extended(3)) - (twelfth(Extended()) * Extended(3)); }, false},
        {"its zero times zero",
         [] {
             return ((twelfth(Bounded()) * Bounded(3)) - (twelfth(Bounded()) * Bounded(3))) * Bounded::fromDouble(0.0);
         },
         [] {
             return ((twelfth(Extended()) * Extended(3)) - (twelfth(Extended()) * Extended(3)))
                 * Extended::fromDouble(0.0);
         },
         false},
    };
    for (const Edge& e : edges) {
        const Store want = storeOf(e.working());
        const Store got = storeOf(e.doubles());
        if (e.decided)
            EXPECT_EQ(describe(got), describe(want)) << e.what;
        else
            EXPECT_EQ(got.kind, Store::Kind::undecided) << e.what << ": " << describe(got) << " for " << describe(want);
    }
}

// Every stored intermediate and the error of one set of steps.
template <class Rules>
std::string stepsOf(const std::array<float, 14>& in, calc::PensionSteps* steps = nullptr)
{
    Rules rules;
    std::string text;
    try {
        rules.base(in[0], in[1]);
        rules.police(in[2], in[3]);
        rules.diver(in[4], in[5]);
        rules.crew(in[6], in[7]);
        rules.harmful(in[8], in[9]);
        rules.civilian(in[10], in[11]);
        rules.school(in[12], in[13]);
        rules.health(in[13]);
        rules.amounts();
    } catch (const calc::Exception& e) {
        text = e.Message();
    }
    const calc::PensionSteps& s = rules.steps();
    for (const float v :
         {s.base,         s.policeMonths,  s.policePercent,  s.diverMonths,     s.diverPercent,      s.crewMonths,
          s.crewPercent,  s.harmfulMonths, s.harmfulPercent, s.servicePercent,  s.civilianMonths,    s.civilianPercent,
          s.schoolMonths, s.schoolPercent, s.percentSum,     s.percentCapped75, s.percentWithHealth, s.percent,
          s.gross,        s.health,        s.subtracted,     s.taxUnrounded,    s.taxRounded,        s.tax,
          s.net})
        text += " " + describe({Store::Kind::single, calc::bitCast<uint32_t>(v)});
    if (steps)
        *steps = s;
    return text;
}

TEST(DoubleRoad, TheRulesGiveThePortableRulesSteps)
{
    Sequence s;
    long differing = 0, handedOver = 0;
    for (long n = 0; n < 100'000; ++n) {
        std::array<float, 14> in{};
        if (n % 2 == 0) {
            for (float& v : in)
                v = operand(s);
        } else {
            // An officer as the forms have them, often at 75 %: a third of
            // the pays then make the gross a midpoint between singles in
            // doubles, which the portable arithmetic decides.
            in[0] = static_cast<float>(static_cast<double>(s.below(2'000'000)) / 100.0);
            in[2] = static_cast<float>(15 + s.below(30));
            in[3] = static_cast<float>(s.below(12));
            for (size_t i = 4; i < in.size(); ++i)
                in[i] = s.below(3) == 0 ? static_cast<float>(s.below(12)) : 0.0f;
        }
        calc::PensionSteps steps;
        const std::string want = stepsOf<calc::PortablePensionRules>(in, &steps);
        const std::string got = stepsOf<calc::DoublePensionRules>(in);
        if (got != want && ++differing <= 5)
            ADD_FAILURE() << "case " << n << ":\n  doubles: " << got << "\n  portable:" << want;
        const Bounded gross = (Bounded::fromFloat(steps.base) * Bounded::fromFloat(steps.percent))
            * Bounded::fromDouble(0.01);
        handedOver += storeOf(gross).kind == Store::Kind::undecided ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(handedOver, 1000) << "the cases reach the hand-over";
}

// A caller may have set another rounding: the double road is then not taken
// and the rules give the same steps from the portable arithmetic alone.
TEST(DoubleRoad, OnlyWhereDoublesRoundToNearest)
{
    EXPECT_TRUE(Bounded::decidesHere());
    const std::array<float, 14> officer{5123.45f, 0, 27, 5, 2, 0, 1, 6, 0, 0, 4, 2, 1, 3};
    const std::string want = stepsOf<calc::PortablePensionRules>(officer);
    for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        ASSERT_EQ(std::fesetround(mode), 0);
        const bool decides = Bounded::decidesHere();
        const std::string got = stepsOf<calc::DoublePensionRules>(officer);
        std::fesetround(FE_TONEAREST);
        EXPECT_FALSE(decides) << mode;
        EXPECT_EQ(got, want) << mode;
    }
}

}  // namespace
