#pragma once
// From a gross benefit to the amount paid out: the health contribution, the
// monthly tax advance and the net, and the whole year with the thirteenth and
// fourteenth pensions.

#include "year_rules.h"

#include <optional>

namespace today {

struct Payment {
    Grosze gross = 0;
    Grosze health = 0;        // to the grosz, not deducted from the tax
    Grosze taxBase = 0;       // the gross in whole złoty
    Grosze taxUnrounded = 0;  // rate × base − reduction, to the grosz
    Grosze tax = 0;           // in whole złoty, never below zero
    Grosze net = 0;
};

// With the monthly reduction for a regular monthly benefit; without it for
// the thirteenth and fourteenth pensions.
Payment payment(Grosze gross, const YearRules& rules, bool withReduction);

// The fourteenth pension for this monthly gross: in full up to the
// threshold, reduced złoty for złoty above it, nothing when under the floor.
Grosze fourteenthGross(Grosze monthlyGross, const YearRules& rules);

struct YearTotals {
    Payment monthly;  // each of twelve months
    Payment thirteenth;
    std::optional<Payment> fourteenth;  // when it is paid
    Grosze grossTotal = 0;              // the year's taxable income
    Grosze netTotal = 0;                // what the twelve months and the extras pay out
    Grosze advancesTotal = 0;           // the tax taken during the year
    Grosze annualTaxDue = 0;            // the scale on the year's income
    Grosze topUp = 0;                   // due − advances, above the threshold only
};

YearTotals yearTotals(Grosze monthlyGross, const YearRules& rules);

}  // namespace today
