#pragma once
// From a gross benefit to the amount paid out: the health contribution, the
// monthly tax advance and the net, and the whole year with the thirteenth and
// fourteenth pensions and the pension authority's annual settlement.

#include "year_rules.h"

#include <algorithm>
#include <optional>

namespace current_rules {

struct Payment {
    Grosze gross = 0;
    Grosze health = 0;        // to the grosz, not deducted from the tax
    Grosze taxBase = 0;       // the gross in whole złoty; for an extra payment, the month's whole income
    Grosze taxUnrounded = 0;  // rate × base − reduction, to the grosz
    Grosze tax = 0;           // in whole złoty, never below zero; for an extra payment, its share of the month's
    Grosze monthTax = 0;      // an extra payment's month: the advance on the pension and the extra together
    Grosze net = 0;
};

// With the monthly reduction for a regular monthly benefit; without it for
// an amount taxed on its own.
inline Payment payment(Grosze gross, const YearRules& rules, bool withReduction)
{
    Payment p;
    p.gross = gross;
    p.health = percentOf(gross, rules.healthRate);
    p.taxBase = roundToZloty(gross);
    p.taxUnrounded = percentOf(p.taxBase, rules.taxRate) - (withReduction ? rules.monthlyTaxReduction : 0);
    p.tax = std::max<Grosze>(0, roundToZloty(p.taxUnrounded));
    p.monthTax = p.tax;
    p.net = gross - p.health - p.tax;
    return p;
}

// An extra payment made in a month with the pension `monthly`: the advance is
// taken on the month's whole income with the reduction once, and the extra's
// share is what it adds to the pension's own advance.
inline Payment extraPayment(Grosze gross, const Payment& monthly, const YearRules& rules)
{
    const Payment month = payment(monthly.gross + gross, rules, true);
    Payment p;
    p.gross = gross;
    p.health = percentOf(gross, rules.healthRate);
    p.taxBase = month.taxBase;
    p.taxUnrounded = month.taxUnrounded;
    p.monthTax = month.tax;
    p.tax = std::max<Grosze>(0, month.tax - monthly.tax);
    p.net = gross - p.health - p.tax;
    return p;
}

// The fourteenth pension for this monthly gross: in full up to the
// threshold, reduced złoty for złoty above it, nothing when under the floor.
inline Grosze fourteenthGross(Grosze monthlyGross, const YearRules& rules)
{
    const Grosze reduced = rules.thirteenthPension - std::max<Grosze>(0, monthlyGross - rules.fourteenthThreshold);
    return reduced < rules.fourteenthFloor ? 0 : reduced;
}

// The scale on an income in whole złoty before any reduction: the lower rate
// up to the threshold, the upper rate above it.
inline Grosze scaleTax(Grosze income, const YearRules& rules)
{
    const Grosze lower = std::min(income, rules.annualThreshold);
    const Grosze upper = std::max<Grosze>(0, income - rules.annualThreshold);
    // A plan's year may hold decades of indexed pension: the product in 128 bits.
    return percentOfLarge(lower, rules.taxRate) + percentOfLarge(upper, rules.upperTaxRate);
}

// The scale on a year's income in whole złoty, less the yearly reduction;
// never below zero.
inline Grosze annualTax(Grosze income, const YearRules& rules)
{
    const Grosze yearlyReduction = kMonthsPerYear * rules.monthlyTaxReduction;
    return std::max<Grosze>(0, roundToZloty(scaleTax(income, rules) - yearlyReduction));
}

struct YearTotals {
    Payment monthly;  // each of twelve months
    Payment thirteenth;
    std::optional<Payment> fourteenth;  // when it is paid
    Grosze grossTotal = 0;              // the year's income
    Grosze taxableIncome = 0;           // in whole złoty
    Grosze paidOut = 0;                 // what the twelve months and the extras pay out
    Grosze advancesTotal = 0;           // the tax taken during the year
    Grosze annualTaxDue = 0;            // the scale on the year's income
    Grosze settlement = 0;              // due − advances: a top-up when above zero, a refund below
    Grosze netTotal = 0;                // the year's net after the settlement
};

YearTotals yearTotals(Grosze monthlyGross, const YearRules& rules);

}  // namespace current_rules
