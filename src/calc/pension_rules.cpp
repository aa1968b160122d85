#include "pension_rules.h"

#include "number_text.h"

#include <optional>

namespace calc {
namespace {

// A stored single or double as the x87 loads it: exactly, widened to 80 bits.
template <class A>
A widened(float v)
{
    return A::fromFloat(v);
}
template <class A>
A widened(double v)
{
    return A::fromDouble(v);
}

// (12 * years) + months.
template <class A>
[[gnu::always_inline]] inline A months(float years, float monthsPart)
{
    return (A(12) * widened<A>(years)) + widened<A>(monthsPart);
}

// The extended value nearest to 1/12, in each arithmetic.
template <class A>
A twelfth();
template <>
Extended twelfth<Extended>()
{
    return oneTwelfth();
}
#ifdef WIEKOLA_X87
template <>
X87 twelfth<X87>()
{
    return X87(1) / X87(12);
}
#endif
// The double nearest to 1/12 is within 2^-57 of it (half its spacing there),
// the extended one within 2^-68: 2^-54 bounds their distance with room.
template <>
Bounded twelfth<Bounded>()
{
    return Bounded::approximating(1.0 / 12.0, 0x1p-54);
}

// Computes an expression of the step, given as a template taking the
// arithmetic, in the scope's arithmetic and stores it to single precision.
template <class A, class Expression>
float stored(const ArithmeticScope<A>& /*scope*/, Expression expression)
{
    return expression.template operator()<A>().toFloat();
}
// In doubles where they decide the single, else in Extended.
template <class Expression>
float stored(const ArithmeticScope<Bounded>& scope, Expression expression)
{
    if (scope.decides())
        if (const std::optional<float> single = expression.template operator()<Bounded>().stored())
            return *single;
    return expression.template operator()<Extended>().toFloat();
}

}  // namespace

const Extended& oneTwelfth()
{
    static const Extended t = Extended(1) / Extended(12);
    return t;
}

template <class A>
float BasicPensionRules<A>::base(float g, float r)
{
    const ArithmeticScope<A> scope;
    steps_.base = stored(scope, [&]<class B>() { return ((widened<B>(g) + widened<B>(r)) * B(13)) * twelfth<B>(); });
    return steps_.base;
}

template <class A>
void BasicPensionRules<A>::police(float yP, float mP)
{
    const ArithmeticScope<A> scope;
    PensionSteps& s = steps_;
    s.policeMonths = stored(scope, [&]<class B>() { return months<B>(yP, mP) - B(12 * kQualifyingYears); });
    s.policePercent = stored(scope, [&]<class B>() {
        return ((twelfth<B>() * widened<B>(s.policeMonths)) * widened<B>(kPerFurtherYear)) + B(kBasePercent);
    });
}

template <class A>
void BasicPensionRules<A>::diver(float yA, float mA)
{
    const ArithmeticScope<A> scope;
    PensionSteps& s = steps_;
    s.diverMonths = stored(scope, [&]<class B>() { return months<B>(yA, mA); });
    s.diverPercent = stored(scope,
                            [&]<class B>() { return (twelfth<B>() * widened<B>(s.diverMonths)) * B(kDiverPerYear); });
}

template <class A>
void BasicPensionRules<A>::crew(float yL, float mL)
{
    const ArithmeticScope<A> scope;
    PensionSteps& s = steps_;
    s.crewMonths = stored(scope, [&]<class B>() { return months<B>(yL, mL); });
    s.crewPercent = stored(scope,
                           [&]<class B>() { return (twelfth<B>() * widened<B>(s.crewMonths)) * B(kCrewPerYear); });
}

template <class A>
void BasicPensionRules<A>::harmful(float yS, float mS)
{
    const ArithmeticScope<A> scope;
    PensionSteps& s = steps_;
    s.harmfulMonths = stored(scope, [&]<class B>() { return months<B>(yS, mS); });
    s.harmfulPercent = stored(
        scope, [&]<class B>() { return (twelfth<B>() * widened<B>(s.harmfulMonths)) * widened<B>(kHarmfulPerYear); });
    s.servicePercent = stored(scope, [&]<class B>() {
        return ((widened<B>(s.policePercent) + widened<B>(s.diverPercent)) + widened<B>(s.crewPercent))
            + widened<B>(s.harmfulPercent);
    });
}

template <class A>
void BasicPensionRules<A>::civilian(float yC, float mC)
{
    const ArithmeticScope<A> scope;
    PensionSteps& s = steps_;
    s.civilianMonths = stored(scope, [&]<class B>() { return months<B>(yC, mC); });
    s.civilianHigherRate = s.civilianMonths > static_cast<float>(kCivilianHigherMonths);
    if (s.civilianHigherRate)
        s.civilianPercent = stored(scope, [&]<class B>() {
            return (((widened<B>(s.civilianMonths) - B(kCivilianHigherMonths)) * twelfth<B>())
                    * widened<B>(kCivilianLowerPerYear))
                + widened<B>(kCivilianHigherTotal);
        });
    else
        s.civilianPercent = stored(scope, [&]<class B>() {
            return (twelfth<B>() * widened<B>(s.civilianMonths)) * widened<B>(kCivilianHigherPerYear);
        });
}

template <class A>
void BasicPensionRules<A>::school(float yK, float mK)
{
    const ArithmeticScope<A> scope;
    PensionSteps& s = steps_;
    s.schoolMonths = stored(scope, [&]<class B>() { return months<B>(yK, mK); });
    s.schoolPercent = stored(
        scope, [&]<class B>() { return (twelfth<B>() * widened<B>(s.schoolMonths)) * widened<B>(kSchoolPerYear); });
    s.percentSum = stored(scope, [&]<class B>() {
        return (widened<B>(s.servicePercent) + widened<B>(s.civilianPercent)) + widened<B>(s.schoolPercent);
    });
    s.percentCapped75 = s.percentSum > kPercentCap ? kPercentCap : s.percentSum;
}

template <class A>
void BasicPensionRules<A>::health(float h)
{
    const ArithmeticScope<A> scope;
    PensionSteps& s = steps_;
    s.percentWithHealth = stored(scope, [&]<class B>() { return widened<B>(s.percentCapped75) + widened<B>(h); });
    s.percent = s.percentWithHealth > kPercentCapWithHealth ? kPercentCapWithHealth : s.percentWithHealth;
}

template <class A>
void BasicPensionRules<A>::amounts()
{
    const ArithmeticScope<A> scope;
    PensionSteps& s = steps_;
    s.gross = stored(scope, [&]<class B>() { return (widened<B>(s.base) * widened<B>(s.percent)) * widened<B>(0.01); });
    s.health = stored(scope, [&]<class B>() { return widened<B>(s.gross) * widened<B>(kHealthRate); });
    s.subtracted = stored(scope, [&]<class B>() { return widened<B>(s.gross) * widened<B>(kSubtractedRate); });
    s.taxUnrounded = stored(scope, [&]<class B>() {
        return ((widened<B>(s.gross) * widened<B>(kTaxRate)) - widened<B>(kTaxReduction)) - widened<B>(s.subtracted);
    });
    s.taxRounded = RoundTo(s.taxUnrounded, 0).toFloat();
    // Income tax is never negative: a figure below zero owes nothing (and
    // must not raise the net pension).
    s.tax = s.taxRounded < 0.0f ? 0.0f : s.taxRounded;
    s.net = stored(scope, [&]<class B>() { return (widened<B>(s.gross) - widened<B>(s.health)) - widened<B>(s.tax); });
}

template class BasicPensionRules<Extended>;
template class BasicPensionRules<Bounded>;
#ifdef WIEKOLA_X87
template class BasicPensionRules<X87>;
#endif

}  // namespace calc
