#pragma once
// Why today's rules and the planner never overflow 64-bit grosze: ranges
// proven, not checked arithmetic. Every amount grows from inputs the rules
// refuse above their limits (kMostMonthlyAmount; the planner's horizon,
// window, leave and assumptions in plan.h) and from law figures whose ranges
// parameters.cpp holds within the limits below. From the largest of each,
// the bounds here follow the planner's arithmetic step by step; the compiler
// evaluates them, where a signed overflow is itself an error, and the
// assertions check that each product percentOf and divideHalfUp form, and
// each sum, stays inside int64. A change to a limit that breaks the proof
// stops the build.

#include "date.h"
#include "estimate.h"
#include "money.h"
#include "plan.h"

#include <cstdint>
#include <limits>

namespace current_rules::money_range {

// What a law file may hold at most (parameters.cpp asserts its ranges):
inline constexpr Grosze kMostLawAmount = zloty(100'000);        // a monthly amount: minimum pension, allowance, …
inline constexpr Grosze kMostLawThreshold = zloty(10'000'000);  // the tax threshold
inline constexpr BasisPoints kMostLawShare = kWholePercent;     // a rate or a share: 100 %
inline constexpr BasisPoints kMostLawPayRaise = 5'000;          // 50 % a year
inline constexpr BasisPoints kMostLawIndexation = 15'000;       // 150 %
inline constexpr int kMostLawSeveranceMonths = 120;             // the severance's months, with its steps capped there
inline constexpr int kLeastLawLeaveDivisor = 1;

inline constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();

// An amount after `times` rises of at most half: percentOf rounds half up,
// so a rise adds at most amount / 2 + 1.
constexpr Grosze afterRises(Grosze amount, int times)
{
    for (int i = 0; i < times; ++i)
        amount += amount / 2 + 1;
    return amount;
}

static_assert(kMostPlanPayRaise <= kMostLawPayRaise && kMostPlanIndexation <= kMostLawIndexation);
static_assert(kMostLawIndexation - kWholePercent <= kWholePercent / 2, "a step rises by half at most");

// The pay rises once a year while serving: the plan serves a month past the
// horizon (what staying on in its last month earns), 241 months, which hold
// 21 rises. The pension is indexed once a year after leaving: serving k ≤
// 240 months and drawing the rest of a 480-month window, the rises and the
// indexations together are at most ⌈k/12⌉ + ⌈(480 − k)/12⌉ ≤ 41.
inline constexpr int kMostPayRises = kMostHorizonMonths / kMonthsPerYear + 1;
inline constexpr int kMostRises = kMostWindowMonths / kMonthsPerYear + 1;

// Serving: the pay with its raise, the basic pay, the month's gross.
inline constexpr Grosze kMostPay = afterRises(2 * kMostMonthlyAmount, kMostPayRises);
inline constexpr Grosze kMostBasicPay = afterRises(kMostMonthlyAmount, kMostPayRises);
inline constexpr Grosze kMostServingGross = kMostPay + kMostLawAmount + kMostBasicPay;
// The last month with the severance and the leave's equivalent.
inline constexpr Grosze kMostSeverance = kMostLawSeveranceMonths * kMostPay + 1;
inline constexpr Grosze kMostLeaveEquivalent = kMostLeaveDays * kMostPay / kLeastLawLeaveDivisor + 1;
inline constexpr Grosze kMostLeavingGross = kMostServingGross + kMostSeverance + kMostLeaveEquivalent;
// A year's taxable pay before a month, and with it: the scale's argument.
inline constexpr Grosze kMostTaxed = kMonthsPerYear * kMostServingGross + kMostLeavingGross;
static_assert(kMostPay <= kLargest / (kMostLawSeveranceMonths * kWholePercent), "severanceFor's product");
static_assert(kMostPay <= kLargest / kMostLeaveDays, "the leave's equivalent's product");
static_assert(kMostTaxed <= kLargest / kMostLawShare, "the health contribution's and the scale's products");

// Drawing: the base (pay × 13/12 rounded, with the long-service benefit of at
// most the basic pay) or the minimum pension, whichever is more, then
// indexed. Grown by the same rises as the pay, a sum of two grown amounts
// is below their sum grown with 2 gr more, and 13/12 of a grown amount below
// 13/12 of it grown with 1 gr more: the slack below takes them.
inline constexpr Grosze kSlack = 8;
inline constexpr Grosze kPensionSeed = 2 * kMostMonthlyAmount * 13 / kMonthsPerYear + kMostMonthlyAmount
    + kMostLawAmount + kSlack;
inline constexpr Grosze kMostPension = afterRises(kPensionSeed, kMostRises);
static_assert(afterRises(kPensionSeed, kMostRises - 1) <= kLargest / kMostLawIndexation, "an indexation's product");
// The minimum pension and the thirteenth (the fourteenth at most the same)
// rise by the indexation in years without a published amount: from a law
// file's largest, once each 1 March of the window.
inline constexpr Grosze kMostExtra = afterRises(kMostLawAmount, kMostRises);
static_assert(afterRises(kMostLawAmount, kMostRises - 1) <= kLargest / kMostLawIndexation, "the extras' indexation");
// A month's pension with the thirteenth or fourteenth, taxed together.
inline constexpr Grosze kMostPensionMonth = kMostPension + kMostExtra;
static_assert(kMostPensionMonth <= kLargest / kMostLawShare, "a pension month's contribution and tax");
static_assert(kMostLawThreshold <= kLargest / kMostLawShare);

// The sums: a month's net is its gross less a contribution and a tax of at
// most the gross each (and a grosz or a złoty of rounding), so within three
// times the gross either way; the totals are the serving months, the last
// month and the window's pensions with two extras a year, and the planner
// subtracts one total from another.
inline constexpr Grosze kMostNet = 3 * kMostLeavingGross + 3 * kMostPensionMonth;
inline constexpr Grosze kMostTotal = Grosze{kMostHorizonMonths + 1} * 3 * kMostLeavingGross
    + Grosze{kMostWindowMonths + 2 * kMostWindowMonths / kMonthsPerYear} * 3 * kMostPensionMonth;
static_assert(kMostNet <= kMostTotal && kMostTotal <= kLargest / 2, "the totals and their differences");

// A year's return over the window: twelve months of pension (with the two
// extras) and of earnings after leaving (rising as the pay, from a monthly
// amount), the last months' pay with the severance, the award: the sums fit
// 64 bits; the scale's products are formed in 128 (percentOfLarge). The
// earnings' contributions and tax take a month's earnings times a share.
inline constexpr Grosze kMostWindowEarnings = afterRises(kMostMonthlyAmount, kMostRises);
static_assert(kMostWindowEarnings <= kLargest / kMostLawShare, "a month's earnings' contributions and tax");
inline constexpr Grosze kMostWindowYear = kMonthsPerYear * (kMostPensionMonth + kMostWindowEarnings) + kMostTaxed
    + kMostPay;
static_assert(kMostWindowYear <= kLargest / 4, "a year's income and advances over the window");

// Over a life, up to kMostLifeMonths, the pay raise and the indexation are
// bounded lower (plan.h): each rise adds at most that share and a grosz.
constexpr Grosze afterRisesBy(Grosze amount, int times, BasisPoints share)
{
    for (int i = 0; i < times; ++i)
        amount += amount * share / kWholePercent + 1;
    return amount;
}
inline constexpr BasisPoints kMostLifeRise = kMostLifeIndexation - kWholePercent;
static_assert(kMostLifePayRaise <= kMostLifeRise, "one bound for both rises");
inline constexpr int kMostLifeRises = (kMostLifeMonths + 2) / kMonthsPerYear + 2;
inline constexpr Grosze kMostLifePension = afterRisesBy(kPensionSeed, kMostLifeRises, kMostLifeRise);
inline constexpr Grosze kMostLifeExtra = afterRisesBy(kMostLawAmount, kMostLifeRises, kMostLifeRise);
// Earnings after leaving rise as the pay does, from a monthly amount.
inline constexpr Grosze kMostEarnings = afterRisesBy(kMostMonthlyAmount, kMostLifeRises, kMostLifeRise);
// A year's income for its return: twelve months of pension and earnings,
// the two extras, the award and the last month's pay with the severance.
inline constexpr Grosze kMostYearIncome = kMonthsPerYear * (kMostLifePension + kMostEarnings + kMostServingGross)
    + 2 * kMostLifeExtra + kMostLeavingGross + kMostPay;
static_assert(kMostYearIncome <= kLargest / kMostLawShare, "a year's scale and its contributions");
static_assert(kMostLifePension <= kLargest / kMostLawIndexation, "an indexation's product over a life");
// The sums of a life: each month's net within three times its gross, a
// century of months with two extras and a return a year.
inline constexpr Grosze kMostLifeTotal = Grosze{kMostLifeMonths + 3 * kMostLifeMonths / kMonthsPerYear} * 3
    * kMostYearIncome;
static_assert(kMostLifeTotal <= kLargest / 2, "the lifetime's totals and their differences");
// The weighted sums (128 bits): an amount below 2^63 times the weights of at
// most kMostLifeMonths months, each at most 10^9 (below 2^41 together), is
// below 2^104; a few thousand of them summed stay far below 2^127.
static_assert(Grosze{kMostLifeMonths + 2} * 1'000'000'000 < (Grosze{1} << 41), "the weights' sums");

}  // namespace current_rules::money_range
