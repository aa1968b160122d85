#pragma once
// The pension arithmetic. Every quantity is a single; each step is evaluated
// in the working precision and stored back to single where the rules store it.
// The steps are separate calls because the calculate command interleaves them
// with its reads; the intermediates stay readable for a breakdown.

#include "bounded.h"
#include "extended.h"
#include "working.h"

namespace calc {

// The limits and rates of the rules: the arithmetic and every text that
// describes it take them from here.
inline constexpr int kQualifyingYears = 15;  // police service that gives a pension
inline constexpr float kPercentCap = 75.0f;  // the percentages for service
inline constexpr float kPercentCapWithHealth = 80.0f;
inline constexpr int kBasePercent = 40;  // for the first 15 years
inline constexpr double kPerFurtherYear = 2.6;
inline constexpr int kDiverPerYear = 2;
inline constexpr int kCrewPerYear = 1;
inline constexpr double kHarmfulPerYear = 0.5;
inline constexpr int kCivilianHigherMonths = 36;  // up to these, the higher rate
inline constexpr double kCivilianHigherPerYear = 2.6;
inline constexpr double kCivilianHigherTotal = 7.8;  // for all of kCivilianHigherMonths
inline constexpr double kCivilianLowerPerYear = 1.3;
inline constexpr double kSchoolPerYear = 0.7;
inline constexpr double kHealthRate = 0.09;
inline constexpr double kSubtractedRate = 0.0775;  // of the gross, off the tax
inline constexpr double kTaxRate = 0.19;
inline constexpr double kTaxReduction = 47.71;

// Every stored intermediate of one calculation, in the order computed.
struct PensionSteps {
    float base = 0;
    float policeMonths = 0, policePercent = 0;
    float diverMonths = 0, diverPercent = 0;
    float crewMonths = 0, crewPercent = 0;
    float harmfulMonths = 0, harmfulPercent = 0;
    float servicePercent = 0;
    float civilianMonths = 0;
    bool civilianHigherRate = false;  // more than 36 civilian months
    float civilianPercent = 0;
    float schoolMonths = 0, schoolPercent = 0;
    float percentSum = 0;         // before the caps
    float percentCapped75 = 0;    // after the cap of 75
    float percentWithHealth = 0;  // after the health points, before the cap of 80
    float percent = 0;            // after the cap of 80
    float gross = 0;              // G
    float health = 0;             // H
    float subtracted = 0;
    float taxUnrounded = 0;
    float taxRounded = 0;
    float tax = 0;  // T, after the floor at zero
    float net = 0;  // N
};

// The steps in any arithmetic with Extended's interface; each step sets what
// its arithmetic needs around it.
template <class Arithmetic>
class BasicPensionRules {
public:
    float base(float g, float r);       // step 1
    void police(float yP, float mP);    // steps 2-3
    void diver(float yA, float mA);     // step 4
    void crew(float yL, float mL);      // step 5
    void harmful(float yS, float mS);   // steps 6-7
    void civilian(float yC, float mC);  // step 8
    void school(float yK, float mK);    // steps 9-10
    void health(float h);               // step 11
    void amounts();                     // steps 12-16

    const PensionSteps& steps() const { return steps_; }

private:
    PensionSteps steps_;
};

// The rules as the program computes them, in the fastest exact arithmetic here.
using PensionRules = BasicPensionRules<Working>;
// The same rules in the portable software arithmetic, whatever the machine.
using PortablePensionRules = BasicPensionRules<Extended>;
// The rules in doubles where they decide each stored single, in the portable
// arithmetic where they do not: the rules of the machines without the x87 unit.
using DoublePensionRules = BasicPensionRules<Bounded>;

extern template class BasicPensionRules<Extended>;
extern template class BasicPensionRules<Bounded>;
#ifdef WIEKOLA_X87
extern template class BasicPensionRules<X87>;
#endif

// The extended value nearest to 1/12.
const Extended& oneTwelfth();

}  // namespace calc
