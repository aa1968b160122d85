#pragma once
// What the pensions act takes from a month's police pension for the month's
// earnings (art. 41 of the act on the pensions of police officers, by the
// rules of the social-insurance pensions act): above the lower threshold the
// excess, up to the maximum reduction; above the upper one a share of the
// pension. The thresholds are those in force in the month (dated law data);
// for quarters not yet published the data carry the newest as an assumption.

#include "law.h"
#include "money.h"

namespace current_rules {

struct EarningsCut {
    Grosze reduction = 0;
    enum class Rule { None, Excess, Quarter } rule = Rule::None;
    // A threshold or the maximum reduction used is assumed, not published.
    bool assumed = false;
};

// Throws InputError for a month before the law's first thresholds, or for
// negative amounts.
EarningsCut earningsCut(const Law& law, const Date& month, Grosze pensionGross, Grosze earnings);

}  // namespace current_rules
