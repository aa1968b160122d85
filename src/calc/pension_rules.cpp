#include "pension_rules.h"

#include "number_text.h"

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

// (12 * years) + months, stored.
template <class A>
float months(float years, float monthsPart)
{
    return ((A(12) * widened<A>(years)) + widened<A>(monthsPart)).toFloat();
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
    steps_.base = (((widened<A>(g) + widened<A>(r)) * A(13)) * twelfth<A>()).toFloat();
    return steps_.base;
}

template <class A>
void BasicPensionRules<A>::police(float yP, float mP)
{
    const ArithmeticScope<A> scope;
    const A t = twelfth<A>();
    steps_.policeMonths = (((A(12) * widened<A>(yP)) + widened<A>(mP)) - A(12 * kQualifyingYears)).toFloat();
    steps_.policePercent =
        (((t * widened<A>(steps_.policeMonths)) * widened<A>(kPerFurtherYear)) + A(kBasePercent)).toFloat();
}

template <class A>
void BasicPensionRules<A>::diver(float yA, float mA)
{
    const ArithmeticScope<A> scope;
    steps_.diverMonths = months<A>(yA, mA);
    steps_.diverPercent = ((twelfth<A>() * widened<A>(steps_.diverMonths)) * A(kDiverPerYear)).toFloat();
}

template <class A>
void BasicPensionRules<A>::crew(float yL, float mL)
{
    const ArithmeticScope<A> scope;
    steps_.crewMonths = months<A>(yL, mL);
    steps_.crewPercent = ((twelfth<A>() * widened<A>(steps_.crewMonths)) * A(kCrewPerYear)).toFloat();
}

template <class A>
void BasicPensionRules<A>::harmful(float yS, float mS)
{
    const ArithmeticScope<A> scope;
    steps_.harmfulMonths = months<A>(yS, mS);
    steps_.harmfulPercent = ((twelfth<A>() * widened<A>(steps_.harmfulMonths)) * widened<A>(kHarmfulPerYear)).toFloat();
    steps_.servicePercent =
        (((widened<A>(steps_.policePercent) + widened<A>(steps_.diverPercent)) + widened<A>(steps_.crewPercent))
         + widened<A>(steps_.harmfulPercent))
            .toFloat();
}

template <class A>
void BasicPensionRules<A>::civilian(float yC, float mC)
{
    const ArithmeticScope<A> scope;
    const A t = twelfth<A>();
    steps_.civilianMonths = months<A>(yC, mC);
    steps_.civilianHigherRate = steps_.civilianMonths > static_cast<float>(kCivilianHigherMonths);
    if (steps_.civilianHigherRate)
        steps_.civilianPercent =
            ((((widened<A>(steps_.civilianMonths) - A(kCivilianHigherMonths)) * t) * widened<A>(kCivilianLowerPerYear))
             + widened<A>(kCivilianHigherTotal))
                .toFloat();
    else
        steps_.civilianPercent =
            ((t * widened<A>(steps_.civilianMonths)) * widened<A>(kCivilianHigherPerYear)).toFloat();
}

template <class A>
void BasicPensionRules<A>::school(float yK, float mK)
{
    const ArithmeticScope<A> scope;
    steps_.schoolMonths = months<A>(yK, mK);
    steps_.schoolPercent = ((twelfth<A>() * widened<A>(steps_.schoolMonths)) * widened<A>(kSchoolPerYear)).toFloat();
    steps_.percentSum = ((widened<A>(steps_.servicePercent) + widened<A>(steps_.civilianPercent))
                         + widened<A>(steps_.schoolPercent))
                            .toFloat();
    steps_.percentCapped75 = steps_.percentSum > kPercentCap ? kPercentCap : steps_.percentSum;
}

template <class A>
void BasicPensionRules<A>::health(float h)
{
    const ArithmeticScope<A> scope;
    steps_.percentWithHealth = (widened<A>(steps_.percentCapped75) + widened<A>(h)).toFloat();
    steps_.percent = steps_.percentWithHealth > kPercentCapWithHealth ? kPercentCapWithHealth
                                                                      : steps_.percentWithHealth;
}

template <class A>
void BasicPensionRules<A>::amounts()
{
    const ArithmeticScope<A> scope;
    PensionSteps& s = steps_;
    s.gross = ((widened<A>(s.base) * widened<A>(s.percent)) * widened<A>(0.01)).toFloat();
    s.health = (widened<A>(s.gross) * widened<A>(kHealthRate)).toFloat();
    s.subtracted = (widened<A>(s.gross) * widened<A>(kSubtractedRate)).toFloat();
    s.taxUnrounded = (((widened<A>(s.gross) * widened<A>(kTaxRate)) - widened<A>(kTaxReduction))
                      - widened<A>(s.subtracted))
                         .toFloat();
    s.taxRounded = RoundTo(s.taxUnrounded, 0).toFloat();
    // Income tax is never negative: a figure below zero owes nothing (and
    // must not raise the net pension).
    s.tax = s.taxRounded < 0.0f ? 0.0f : s.taxRounded;
    s.net = ((widened<A>(s.gross) - widened<A>(s.health)) - widened<A>(s.tax)).toFloat();
}

template class BasicPensionRules<Extended>;
#ifdef WIEKOLA_X87
template class BasicPensionRules<X87>;
#endif

}  // namespace calc
