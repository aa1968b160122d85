#pragma once
// What serving pays beyond the pay, and what leaving brings once, by the
// Police Act's figures in force (year_rules.h).

#include "year_rules.h"

namespace current_rules {

// The allowance and the long-service benefit for a month that begins with
// `months` of service completed: both are due only after the service is
// reached (art. 120a, art. 120d ust. 1: "po osiągnięciu"), so the month in
// which it is reached on its last day pays neither at the new rate.
Grosze allowanceFor(int months, const ServicePayRules& rules);
BasisPoints longServiceShare(int months, const ServicePayRules& rules);
// The severance for `months` of uninterrupted service and this monthly pay.
Grosze severanceFor(int months, Grosze monthlyPay, const ServicePayRules& rules);

// The payer's advance on one month's pay: the month's income after the
// costs in whole złoty, taxed by the scale on top of what the year's earlier
// months brought (so the upper rate once the threshold is passed), less the
// monthly reduction; whole złoty.
struct PayAdvance {
    Grosze taxable = 0;  // the month's income after the costs, whole złoty
    Grosze advance = 0;
};
PayAdvance payTaxAdvance(Grosze monthGross, Grosze yearTaxableBefore, const YearRules& year);

}  // namespace current_rules
