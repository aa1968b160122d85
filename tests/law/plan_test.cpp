// When to go: the Police Act's payments on staying and leaving, the payer's
// advance, and the planner on three officers worked by hand
// (docs/kiedy-odejsc.md shows each step).
#include "fixtures.h"
#include "law/plan.h"
#include "law/service_pay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using namespace current_rules;

constexpr Date kToday{2026, 12, 17};
constexpr int kYear = 12;

TEST(ServicePay, AllowanceLongServiceAndSeveranceByService)
{
    const ServicePayRules& r = pinnedLaw().rulesForYear(2026)->servicePay;
    struct Case {
        int months;
        Grosze allowance;
        BasisPoints longService;
        BasisPoints severance;  // months of pay, in hundredths of a percent
    };
    for (const auto& c : {
             Case{4 * kYear, 0, 0, 30000},
             Case{5 * kYear + 6, 0, 0, 30000},            // six months of a year are not a year
             Case{5 * kYear + 7, 0, 0, 32000},            // seven are
             Case{14 * kYear + 11, 0, 0, 50000},          // 15 years by rounding: 3 + 10 × 0,2
             Case{15 * kYear, 0, 500, 50000},             // the long-service benefit from 15 years
             Case{15 * kYear + 1, 0, 500, 50000},         // the 16th year begun: still the first share
             Case{16 * kYear, 0, 600, 52000},             // the 17th begun after 16 years: one step more
             Case{19 * kYear + 7, 0, 900, 60000},         // 20 years by rounding: the most, 6 months; 9 % to 20 years
             Case{24 * kYear, 0, 1400, 60000},            //
             Case{24 * kYear + 11, 0, 1400, 60000},       // the cap only after 25 years
             Case{25 * kYear, zloty(1500), 1500, 60000},  // the allowance and the cap after 25 years
             Case{28 * kYear + 5, zloty(1500), 1500, 60000},
             Case{28 * kYear + 6, zloty(2500), 1500, 60000},  // and more from 28 years 6 months
             Case{40 * kYear, zloty(2500), 1500, 60000},
         }) {
        EXPECT_EQ(allowanceFor(c.months, r), c.allowance) << c.months;
        EXPECT_EQ(longServiceShare(c.months, r), c.longService) << c.months;
        EXPECT_EQ(severanceFor(c.months, zloty(10000), r), percentOf(zloty(10000), c.severance)) << c.months;
    }
}

TEST(ServicePay, TheAdvanceTakesTheUpperRateOnceTheYearPassesTheThreshold)
{
    const YearRules& year = *pinnedLaw().rulesForYear(2026);
    // 10 250 zł less 250 zł of costs: 12 % of 10 000 less 300.
    EXPECT_EQ(payTaxAdvance(zloty(10250), 0, year).advance, zloty(900));
    EXPECT_EQ(payTaxAdvance(zloty(10250), 0, year).taxable, zloty(10000));
    // With 115 000 zł before: 5 000 at 12 %, 5 000 at 32 %, less 300.
    EXPECT_EQ(payTaxAdvance(zloty(10250), zloty(115'000), year).advance, zloty(600 + 1600 - 300));
    // The costs and the reduction never make an advance negative.
    EXPECT_EQ(payTaxAdvance(zloty(2000), 0, year).advance, 0);
}

PlanRequest officer(Grosze pay, int serviceMonths, Date entry, int horizon, int window)
{
    PlanRequest r;
    r.law = &pinnedLaw();
    r.inputs.pay = pay;
    r.inputs.periods.police = serviceMonths;
    r.entry = entry;
    r.today = kToday;
    r.horizonMonths = horizon;
    r.windowMonths = window;
    r.assumptions = {300, 1, 10530};
    return r;
}

// Entered in 2002 (art. 15a), 24 years 10 months today, 7 000 zł: the right
// is there, 25 years and the allowance next February.
TEST(Plan, AnOfficerOf2002NearTwentyFiveYears)
{
    const LeavingPlan plan = planLeaving(officer(zloty(7000), 24 * kYear + 10, {2002, 1, 2}, 2, 4));
    ASSERT_EQ(plan.options.size(), 2U);
    const LeavingOption& january = plan.options[0];
    EXPECT_EQ(january.lastDay, (Date{2027, 1, 31}));
    EXPECT_EQ(january.serviceMonths, 24 * kYear + 11);
    EXPECT_EQ(january.pay, 721000);    // 3 % from January
    EXPECT_EQ(january.percent, 6578);  // 40 + 2,6 × 9 11/12
    EXPECT_EQ(january.base, 781083);   // × 13 / 12
    EXPECT_EQ(january.pensionGross, 513796);
    EXPECT_EQ(january.firstPension.net, 435854);
    EXPECT_TRUE(january.indexedInFirstMarch);
    EXPECT_EQ(january.severance, 4326000);  // 25 years by rounding: six months' pay
    EXPECT_EQ(january.servingNet, 602610);
    EXPECT_EQ(january.leavingNet, 3417560);
    // February, March with the indexation, April with the 13th.
    // The 13th is the minimum pension from 1 March 2027: 1 978,49 × 105,3 %.
    EXPECT_EQ(january.pensionNet, 435854 + 457435 + 457435 + 164585);
    // With the annual award for 2026, paid in March: 7 000,00 less 9 % and
    // an advance of 12 %; the year's return comes after the window.
    EXPECT_EQ(january.awardsNet, 553000);
    EXPECT_EQ(january.settlements, 0);
    EXPECT_EQ(january.total, 602610 + 3417560 + 1515309 + 553000);

    const LeavingOption& february = plan.options[1];
    EXPECT_EQ(february.serviceMonths, 25 * kYear);
    EXPECT_EQ(february.allowance, 0);  // 25 years on its last day: the allowance from March
    EXPECT_EQ(february.percent, 6600);
    EXPECT_EQ(february.pensionGross, 515515);
    EXPECT_EQ(february.firstPension.net, 437219);
    EXPECT_FALSE(february.indexedInFirstMarch);  // from 1 March: not before it
    EXPECT_EQ(february.servingNet, 602610 + 602610);
    EXPECT_EQ(february.leavingNet, 3417560);
    ASSERT_TRUE(plan.firstPossible && plan.best);
    EXPECT_EQ(*plan.firstPossible, 0U);
}

// Entered in 1998 (art. 15), 28 years 3 months today, 9 000 zł with a basic
// pay of 5 000 zł and 10 days of leave: 75 % and the higher allowance in March.
TEST(Plan, AnOfficerOf1998NearTwentyEightAndAHalfYears)
{
    PlanRequest r = officer(zloty(9000), 28 * kYear + 3, {1998, 9, 1}, 3, 3);
    r.basicPay = zloty(5000);
    r.leaveDays = 10;
    const LeavingPlan plan = planLeaving(r);
    const LeavingOption& march = plan.options[2];
    EXPECT_EQ(march.serviceMonths, 28 * kYear + 6);
    EXPECT_EQ(march.pay, 927000);
    EXPECT_EQ(march.allowance, zloty(1500));  // 28 years 6 months on its last day: the higher from April
    EXPECT_EQ(march.longService, 77250);      // 15 % of 5 150
    EXPECT_FALSE(march.longServiceInBase);    // only from 32 years
    EXPECT_EQ(march.percent, 7500);
    EXPECT_TRUE(march.atCap);
    EXPECT_EQ(march.base, 1004250);
    EXPECT_EQ(march.pensionGross, 753188);
    EXPECT_EQ(march.firstPension.net, 625001);
    EXPECT_EQ(march.severance, 5562000);
    EXPECT_EQ(march.leaveEquivalent, 441429);
    EXPECT_EQ(march.servingNet - plan.options[1].servingNet, 944867);
    EXPECT_EQ(march.leavingNet, 4742721);
}

// Entered in 2013 (the new system), 13 years 9 months: the right at 25
// years, after twelve raises, in March 2038.
TEST(Plan, AnOfficerOfTheNewSystemBeforeTwentyFiveYears)
{
    const LeavingPlan plan = planLeaving(officer(zloty(6500), 13 * kYear + 9, {2013, 3, 1}, 240, 240));
    EXPECT_FALSE(plan.entitledToday);
    ASSERT_TRUE(plan.firstPossible);
    const LeavingOption& first = plan.options[*plan.firstPossible];
    EXPECT_EQ(*plan.firstPossible, 134U);
    EXPECT_EQ(first.lastDay, (Date{2038, 3, 31}));
    EXPECT_EQ(first.serviceMonths, 25 * kYear);
    EXPECT_EQ(first.pay, 926745);
    EXPECT_EQ(first.percent, 6000);
    EXPECT_EQ(first.base, 1003974);
    EXPECT_EQ(first.pensionGross, 602384);
    EXPECT_EQ(first.firstPension.net, 505869);
    EXPECT_EQ(first.severance, 5560470);
    EXPECT_EQ(plan.options[133].missingMonths, 1);
    EXPECT_FALSE(plan.options[133].entitled);
}

// The allowance and the long-service benefit are due after the service is
// reached (art. 120a; art. 120d ust. 1 "po osiągnięciu"): the month that
// reaches it on its last day pays the old rate, the next month the new.
TEST(Plan, WhatIsReachedOnAMonthsLastDayIsPaidFromTheNext)
{
    struct Case {
        int reachedMonths;  // at the end of the first month planned
        Grosze allowance;   // that month's, then the next's
        Grosze nextAllowance;
        Grosze longService;  // of a basic pay of 5 150 zł
        Grosze nextLongService;
    };
    for (const Case& c : {
             Case{15 * kYear, 0, 0, 0, 25750},                              // 5 % after 15 years
             Case{16 * kYear, 0, 0, 25750, 30900},                          // 6 % after 16
             Case{25 * kYear, 0, zloty(1500), 72100, 77250},                // 14 %, then 15 % after 25
             Case{28 * kYear + 6, zloty(1500), zloty(2500), 77250, 77250},  // the higher allowance
         }) {
        PlanRequest r = officer(zloty(9000), c.reachedMonths - 1, {1990, 1, 2}, 2, 2);
        r.basicPay = zloty(5000);
        const LeavingPlan plan = planLeaving(r);
        ASSERT_EQ(plan.options[0].serviceMonths, c.reachedMonths);
        EXPECT_EQ(plan.options[0].allowance, c.allowance) << c.reachedMonths;
        EXPECT_EQ(plan.options[1].allowance, c.nextAllowance) << c.reachedMonths;
        EXPECT_EQ(plan.options[0].longService, c.longService) << c.reachedMonths;
        EXPECT_EQ(plan.options[1].longService, c.nextLongService) << c.reachedMonths;
    }
}

// In years without a published amount the minimum pension and the 13th (and
// the 14th, equal to it) rise each 1 March by the indexation assumed for the
// pensions; the pinned law publishes them up to 2026.
TEST(Plan, TheMinimumAndTheExtrasRiseWithTheAssumedIndexation)
{
    struct Case {
        BasisPoints indexation;
        Grosze januaryPension;   // from 1 February 2027: the minimum of 2026
        Grosze februaryPension;  // from 1 March 2027: the minimum indexed
        Grosze marchNet;         // the January leaver's March, indexed
        Grosze thirteenthNet;    // and the 13th in April beside the same pension
    };
    for (const Case& c : {
             Case{10530, 197849, 208335, 189585, 169585},  // 1 978,49 × 105,3 % = 2 083,35
             Case{11000, 197849, 217634, 198047, 175847},  // 1 978,49 × 110 % = 2 176,34
         }) {
        PlanRequest r = officer(zloty(2000), 24 * kYear + 10, {2002, 1, 2}, 2, 4);
        r.assumptions.indexation = c.indexation;
        const LeavingPlan plan = planLeaving(r);
        EXPECT_EQ(plan.options[0].pensionGross, c.januaryPension) << c.indexation;
        EXPECT_TRUE(plan.options[1].raisedToMinimum) << c.indexation;
        EXPECT_EQ(plan.options[1].pensionGross, c.februaryPension) << c.indexation;
        // February at the 2026 minimum, March and April indexed, April with the 13th.
        EXPECT_EQ(plan.options[0].pensionNet, 180043 + 2 * c.marchNet + c.thirteenthNet) << c.indexation;
    }
}

TEST(Plan, RefusesAHorizonOrWindowOrLeaveOutsideItsLimits)
{
    for (const auto& [horizon, window, leave] :
         {std::tuple{0, 120, 0}, std::tuple{241, 241, 0}, std::tuple{60, 59, 0}, std::tuple{60, 481, 0},
          std::tuple{60, 120, -1}, std::tuple{60, 120, 366}}) {
        PlanRequest r = officer(zloty(7000), 20 * kYear, {2002, 1, 2}, horizon, window);
        r.leaveDays = leave;
        EXPECT_THROW(planLeaving(r), InputError) << horizon << " " << window << " " << leave;
    }
}

// Every amount the planner forms fits 64 bits only from inputs within the
// rules' limits (money_range.h); one beyond them is refused, not reckoned.
TEST(Plan, RefusesAmountsAndAssumptionsBeyondWhatItCanHold)
{
    struct Case {
        const char* name;
        void (*change)(PlanRequest&);
    };
    const std::vector<Case> cases{
        {"pay", [](PlanRequest& r) { r.inputs.pay = kMostMonthlyAmount + 1; }},
        {"raise", [](PlanRequest& r) { r.inputs.raise = kMostMonthlyAmount + 1; }},
        {"basic pay", [](PlanRequest& r) { r.basicPay = kMostMonthlyAmount + 1; }},
        {"basic pay below zero", [](PlanRequest& r) { r.basicPay = -1; }},
        {"pay raise", [](PlanRequest& r) { r.assumptions.payRaise = kMostPlanPayRaise + 1; }},
        {"pay raise's month", [](PlanRequest& r) { r.assumptions.payRaiseMonth = 13; }},
        {"indexation above", [](PlanRequest& r) { r.assumptions.indexation = kMostPlanIndexation + 1; }},
        {"indexation below", [](PlanRequest& r) { r.assumptions.indexation = kLeastPlanIndexation - 1; }},
    };
    for (const Case& c : cases) {
        PlanRequest r = officer(zloty(7000), 36 * kYear, {1990, 1, 2}, 240, 480);
        c.change(r);
        EXPECT_THROW(planLeaving(r), InputError) << c.name;
    }
}

// The largest inputs taken, with raises and indexation at their most over the
// longest window: every figure reckoned, none wrapped round.
TEST(Plan, TheLargestInputsAreReckonedWithoutWrapping)
{
    PlanRequest r = officer(kMostMonthlyAmount, 36 * kYear, {1990, 1, 2}, kMostHorizonMonths, kMostWindowMonths);
    r.inputs.raise = kMostMonthlyAmount;
    r.basicPay = kMostMonthlyAmount;
    r.leaveDays = kMostLeaveDays;
    r.assumptions = {kMostPlanPayRaise, 1, kMostPlanIndexation};
    const LeavingPlan plan = planLeaving(r);
    ASSERT_TRUE(plan.best);
    const LeavingOption& best = plan.options[*plan.best];
    EXPECT_FALSE(best.raisedToMinimum);
    for (const LeavingOption& o : plan.options) {
        EXPECT_GT(o.severance, 0) << isoText(o.lastDay);
        EXPECT_GT(o.pensionNet, 0) << isoText(o.lastDay);
        EXPECT_LE(o.total, best.total) << isoText(o.lastDay);
    }
}

// Service longer than the time since the entry has no month to serve on
// from: refused by the estimate's own rule, with when it would be complete.
TEST(Plan, RefusesServiceThatDoesNotFitSinceTheEntry)
{
    for (const int years : {30, 10'000}) {
        try {
            planLeaving(officer(zloty(7000), years * kYear, {2026, 12, 1}, 60, 120));
            ADD_FAILURE() << years << " years planned";
        } catch (const ServiceAhead& e) {
            EXPECT_TRUE(e.today.serviceAhead);
            EXPECT_EQ(e.today.serviceCompleted, (Date{2026 + years, 12, 1}));
        }
    }
}

// Officer T1: entered 2002-03-01, born 1981-06-15, a man, 24 years 10
// months on 4 January 2027, 9 000 zł, basic pay 5 400 zł, 10 days of leave.
constexpr Date kT1Today{2027, 1, 4};

PlanRequest officerT1(int horizon, Grosze earnings, bool lifetime = true)
{
    PlanRequest r = officer(zloty(9000), 24 * kYear + 10, {2002, 3, 1}, horizon, std::max(horizon, 15));
    r.today = kT1Today;
    r.basicPay = zloty(5400);
    r.leaveDays = 10;
    r.assumptions.inflation = 250;
    if (lifetime) {
        r.life.birth = Date{1981, 6, 15};
        r.life.sex = Sex::Male;
    }
    r.work.earnings = earnings;
    r.work.untilAge = 65;
    return r;
}

// With earnings after leaving the answer is the month of the highest
// lifetime value: one that a longer horizon does not move.
TEST(Plan, T1sRecommendedMonthWithEarningsStaysWhenTheHorizonGrows)
{
    for (const int horizon : {60, 120, 240}) {
        const LeavingPlan plan = planLeaving(officerT1(horizon, zloty(8000)));
        ASSERT_TRUE(plan.lifetime);
        ASSERT_TRUE(plan.recommended) << horizon;
        EXPECT_EQ(plan.options[*plan.recommended].lastDay, (Date{2030, 1, 31})) << horizon;
        EXPECT_EQ(plan.recommended, plan.best) << horizon;
        // the table (ages 30–90) ends on the 90th birthday
        EXPECT_EQ(plan.windowEnd, (Date{2071, 6, 30})) << horizon;
    }
    // A horizon that ends before it: no recommendation, the best is beyond.
    const LeavingPlan shorter = planLeaving(officerT1(24, zloty(8000)));
    EXPECT_FALSE(shorter.recommended);
    EXPECT_EQ(*shorter.best + 1, shorter.options.size());
}

// Without earnings money alone never says go: no recommended month, each
// further month earns more than the pension, and the best month of each year
// is named, never the horizon's last; the same years' bests for any horizon.
TEST(Plan, T1WithoutEarningsNamesEachYearsBestNeverTheHorizonsEnd)
{
    std::vector<Date> first;
    for (const int horizon : {60, 120, 240}) {
        const LeavingPlan plan = planLeaving(officerT1(horizon, 0));
        EXPECT_FALSE(plan.recommended) << horizon;
        ASSERT_FALSE(plan.bestOfYears.empty()) << horizon;
        std::vector<Date> years;
        for (const std::size_t i : plan.bestOfYears) {
            EXPECT_LT(i + 1, plan.options.size()) << horizon;
            years.push_back(plan.options[i].lastDay);
        }
        EXPECT_EQ(years.front(), (Date{2027, 12, 31})) << horizon;
        EXPECT_EQ(years[1], (Date{2028, 1, 31})) << horizon;
        for (const LeavingOption& o : plan.options)
            EXPECT_GT(o.nextMonthGain, 0) << isoText(o.lastDay);
        if (first.empty())
            first = years;
        else
            EXPECT_TRUE(std::equal(first.begin(), first.end(), years.begin())) << horizon;
    }
}

// What serving March 2027 earns over leaving at the end of February, by
// hand: the pay 9 000 + 14 % of 5 400 = 9 756,00 less 9 % (878,04) and the
// advance 12 % × 9 506 − 300 → 841: 8 036,96; a twelfth of the award, 750,00
// less 9 % and 12 %: 592,50. Against it the pension 6 413,55: 577,22 and 470
// → 5 366,33; or, with 8 000 zł earned, the pension less art. 41's most,
// 989,41, → 5 424,14 (488,17 and 351 → 4 584,97) and the earnings less
// 13,71 % (1 096,80), 9 % of the rest (621,29) and 12 % × 6 653 → 798: 5 483,91.
TEST(Plan, T1sFurtherMonthByHand)
{
    struct Case {
        Grosze earnings;
        Grosze gain;
    };
    for (const Case& c : {Case{0, 862946 - 536633}, Case{zloty(8000), 862946 - 458497 - 548391}}) {
        const LeavingPlan plan = planLeaving(officerT1(60, c.earnings));
        const LeavingOption& february = plan.options[0];
        EXPECT_EQ(february.lastDay, (Date{2027, 2, 28}));
        EXPECT_EQ(february.firstPension.net, 536633);
        EXPECT_EQ(february.nextMonthGain, c.gain) << c.earnings;
        // 17,52 zł net more a month for life from leaving a month later
        EXPECT_EQ(plan.options[1].pensionGainNet, 1752);
    }
}

// The year of leaving settled by its return, T1 leaving 28.02.2027 over 15
// months (to April 2028): January and February's pay, 2 × 9 506; the
// severance and the leave's equivalent, 58 286 more with February's; the
// award for 2026 in March, 9 000; the pension March–December, 10 × 6 413,55,
// and the 13th, 2 083,35: 152 516,85 zł. Advances 841 + 841 + 6 994 (the
// month's 7 835 less its pay's) + 1 080 + 10 × 470 + 250 = 14 706. The
// scale: 14 400 + 32 % × 32 517 − 3 600 → 21 205: 6 499 zł to pay in April 2028.
TEST(Plan, T1sYearOfLeavingIsSettledByItsReturn)
{
    const LeavingPlan plan = planLeaving(officerT1(1, 0, false));
    const LeavingOption& february = plan.options[0];
    EXPECT_EQ(february.settlements, -649900);
    EXPECT_EQ(february.awardsNet, 711000);  // 9 000 less 810 and 1 080
    EXPECT_EQ(february.value, february.total);
}

// The award for the year of leaving only when it is served to 31 December
// (NSA, III OSK 4587/21): leaving in December brings two awards, November one.
TEST(Plan, TheYearsAwardNeedsItsThirtyFirstOfDecember)
{
    const LeavingPlan plan = planLeaving(officerT1(11, 0, false));
    const LeavingOption& november = plan.options[8];
    const LeavingOption& december = plan.options[10];
    ASSERT_EQ(december.lastDay, (Date{2027, 12, 31}));
    EXPECT_EQ(november.awardsNet, 711000);
    EXPECT_EQ(december.awardsNet, 711000 + 711000);
}

// Art. 117 from 30 years of service: a year of the pay instead of the pension.
TEST(Plan, ArticleOneSeventeenFromThirtyYears)
{
    PlanRequest r = officer(zloty(9000), 29 * kYear + 10, {1996, 1, 2}, 3, 3);
    const LeavingPlan plan = planLeaving(r);
    EXPECT_FALSE(plan.options[0].art117);  // 29 years 11 months
    const LeavingOption& thirty = plan.options[1];
    ASSERT_TRUE(thirty.art117);
    EXPECT_EQ(thirty.art117Gross, thirty.pay);
    EXPECT_EQ(thirty.art117Gain, 12 * (thirty.art117Net - thirty.firstPension.net));
}

// The contract service keeps the whole pension: art. 41 cuts only after it.
TEST(Plan, TheContractServiceKeepsTheWholePension)
{
    PlanRequest r = officerT1(1, zloty(8000));
    const Grosze cuts = planLeaving(r).options[0].earningsCuts;
    r.work.contractYears = 5;
    const LeavingOption contract = planLeaving(r).options[0];
    EXPECT_GT(cuts, 0);
    EXPECT_EQ(cuts - contract.earningsCuts, 60 * 98941);  // five years of the most, 989,41 zł
}

// The largest inputs over the longest life the table gives (from 30 to 90),
// with the lifetime's bounds on the raise and the indexation and the largest
// earnings: every sum reckoned, none wrapped round.
TEST(Plan, TheLargestInputsOverALifeAreReckonedWithoutWrapping)
{
    PlanRequest r = officer(kMostMonthlyAmount, 11 * kYear, {2015, 1, 2}, kMostHorizonMonths, kMostHorizonMonths);
    r.today = kT1Today;
    r.inputs.raise = kMostMonthlyAmount;
    r.basicPay = kMostMonthlyAmount;
    r.leaveDays = kMostLeaveDays;
    r.assumptions = {kMostLifePayRaise, 1, kMostLifeIndexation, 0, 0};
    r.life.birth = Date{1996, 6, 15};
    r.work.earnings = kMostMonthlyAmount;
    r.work.untilAge = kMostWorkAge;
    const LeavingPlan plan = planLeaving(r);
    ASSERT_TRUE(plan.firstPossible);
    for (std::size_t i = *plan.firstPossible; i < plan.options.size(); ++i) {
        EXPECT_GT(plan.options[i].value, 0) << isoText(plan.options[i].lastDay);
        EXPECT_GT(plan.options[i].pensionNet, 0) << isoText(plan.options[i].lastDay);
    }
}

TEST(Plan, RefusesALifeTheTableOrTheMoneyCannotServe)
{
    const std::vector<std::pair<const char*, void (*)(PlanRequest&)>> cases{
        {"under the table's first age",
         [](PlanRequest& r) {
             r.life.birth = Date{2000, 1, 1};
         }},
        {"born after today",
         [](PlanRequest& r) {
             r.life.birth = Date{2030, 1, 1};
         }},
        {"indexation beyond a life's bound",
         [](PlanRequest& r) { r.assumptions.indexation = kMostLifeIndexation + 1; }},
        {"pay raise beyond a life's bound", [](PlanRequest& r) { r.assumptions.payRaise = kMostLifePayRaise + 1; }},
        {"earnings below zero", [](PlanRequest& r) { r.work.earnings = -1; }},
        {"work until 17", [](PlanRequest& r) { r.work.untilAge = 17; }},
        {"inflation", [](PlanRequest& r) { r.assumptions.inflation = kMostPlanInflation + 1; }},
    };
    for (const auto& [name, change] : cases) {
        PlanRequest r = officerT1(60, zloty(8000));
        change(r);
        EXPECT_THROW(planLeaving(r), InputError) << name;
    }
}

}  // namespace
