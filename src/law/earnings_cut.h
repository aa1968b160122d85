#pragma once
// What the pensions act takes from a month's police pension for the month's
// earnings (art. 41 of the act on the pensions of police officers, with the
// social-insurance pensions act's thresholds and maximum reduction): earnings
// above the lower threshold take the excess, at most the maximum reduction
// and at most the share of the pension that earnings above the upper
// threshold take (25 %). The thresholds are those in force in the month
// (dated law data); for quarters not yet published the data carry the newest
// as an assumption. The share is rounded to the grosz half up.

#include "law.h"
#include "money.h"

namespace current_rules {

struct EarningsCut {
    Grosze reduction = 0;
    // None: up to the lower threshold; Excess: between the thresholds (the
    // reduction may then be held to the maximum or to the share); Quarter:
    // above the upper threshold.
    enum class Rule { None, Excess, Quarter } rule = Rule::None;
    // A threshold or the maximum reduction used is assumed, not published.
    bool assumed = false;
};

// The thresholds, the maximum reduction and the share in force in a month
// (a null where the law has none yet).
struct EarningsCutRules {
    Date month;
    const LawValue* lower = nullptr;
    const LawValue* upper = nullptr;
    const LawValue* most = nullptr;
    const LawValue* upperShare = nullptr;
};
EarningsCutRules earningsCutRules(const Law& law, const Date& month);

// Throws InputError for a month before the law's first thresholds, or for
// negative amounts.
EarningsCut earningsCut(const Law& law, const Date& month, Grosze pensionGross, Grosze earnings);
EarningsCut earningsCut(const EarningsCutRules& rules, Grosze pensionGross, Grosze earnings);

}  // namespace current_rules
