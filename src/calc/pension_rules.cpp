#include "pension_rules.h"

#include "number_text.h"

namespace calc {
namespace {

Extended X(float v)
{
    return Extended::fromFloat(v);
}
Extended D(double v)
{
    return Extended::fromDouble(v);
}

// (12 * years) + months, stored.
float months(float years, float monthsPart)
{
    return ((Extended(12) * X(years)) + X(monthsPart)).toFloat();
}

}  // namespace

const Extended& oneTwelfth()
{
    static const Extended t = Extended(1) / Extended(12);
    return t;
}

float PensionRules::base(float g, float r)
{
    steps_.base = (((X(g) + X(r)) * Extended(13)) * oneTwelfth()).toFloat();
    return steps_.base;
}

void PensionRules::police(float yP, float mP)
{
    const Extended& t = oneTwelfth();
    steps_.policeMonths = (((Extended(12) * X(yP)) + X(mP)) - Extended(12 * kQualifyingYears)).toFloat();
    steps_.policePercent = (((t * X(steps_.policeMonths)) * D(kPerFurtherYear)) + Extended(kBasePercent)).toFloat();
}

void PensionRules::diver(float yA, float mA)
{
    steps_.diverMonths = months(yA, mA);
    steps_.diverPercent = ((oneTwelfth() * X(steps_.diverMonths)) * Extended(kDiverPerYear)).toFloat();
}

void PensionRules::crew(float yL, float mL)
{
    steps_.crewMonths = months(yL, mL);
    steps_.crewPercent = ((oneTwelfth() * X(steps_.crewMonths)) * Extended(kCrewPerYear)).toFloat();
}

void PensionRules::harmful(float yS, float mS)
{
    steps_.harmfulMonths = months(yS, mS);
    steps_.harmfulPercent = ((oneTwelfth() * X(steps_.harmfulMonths)) * D(kHarmfulPerYear)).toFloat();
    steps_.servicePercent = (((X(steps_.policePercent) + X(steps_.diverPercent)) + X(steps_.crewPercent))
                             + X(steps_.harmfulPercent))
                                .toFloat();
}

void PensionRules::civilian(float yC, float mC)
{
    const Extended& t = oneTwelfth();
    steps_.civilianMonths = months(yC, mC);
    steps_.civilianHigherRate = steps_.civilianMonths > static_cast<float>(kCivilianHigherMonths);
    if (steps_.civilianHigherRate)
        steps_.civilianPercent =
            ((((X(steps_.civilianMonths) - Extended(kCivilianHigherMonths)) * t) * D(kCivilianLowerPerYear))
             + D(kCivilianHigherTotal))
                .toFloat();
    else
        steps_.civilianPercent = ((t * X(steps_.civilianMonths)) * D(kCivilianHigherPerYear)).toFloat();
}

void PensionRules::school(float yK, float mK)
{
    steps_.schoolMonths = months(yK, mK);
    steps_.schoolPercent = ((oneTwelfth() * X(steps_.schoolMonths)) * D(kSchoolPerYear)).toFloat();
    steps_.percentSum = ((X(steps_.servicePercent) + X(steps_.civilianPercent)) + X(steps_.schoolPercent)).toFloat();
    steps_.percentCapped75 = steps_.percentSum > kPercentCap ? kPercentCap : steps_.percentSum;
}

void PensionRules::health(float h)
{
    steps_.percentWithHealth = (X(steps_.percentCapped75) + X(h)).toFloat();
    steps_.percent = steps_.percentWithHealth > kPercentCapWithHealth ? kPercentCapWithHealth
                                                                      : steps_.percentWithHealth;
}

void PensionRules::amounts()
{
    PensionSteps& s = steps_;
    s.gross = ((X(s.base) * X(s.percent)) * D(0.01)).toFloat();
    s.health = (X(s.gross) * D(kHealthRate)).toFloat();
    s.subtracted = (X(s.gross) * D(kSubtractedRate)).toFloat();
    s.taxUnrounded = (((X(s.gross) * D(kTaxRate)) - D(kTaxReduction)) - X(s.subtracted)).toFloat();
    s.taxRounded = RoundTo(s.taxUnrounded, 0).toFloat();
    // Income tax is never negative: a figure below zero owes nothing (and
    // must not raise the net pension).
    s.tax = s.taxRounded < 0.0f ? 0.0f : s.taxRounded;
    s.net = ((X(s.gross) - X(s.health)) - X(s.tax)).toFloat();
}

}  // namespace calc
