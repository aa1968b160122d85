#include "earnings_cut.h"

#include <algorithm>

namespace current_rules {

EarningsCutRules earningsCutRules(const Law& law, const Date& month)
{
    using P = Parameter;
    return {month, law.on(P::EarningsLowerThreshold, month), law.on(P::EarningsUpperThreshold, month),
            law.on(P::EarningsMostReduction, month), law.on(P::EarningsUpperShare, month)};
}

EarningsCut earningsCut(const Law& law, const Date& month, Grosze pensionGross, Grosze earnings)
{
    return earningsCut(earningsCutRules(law, month), pensionGross, earnings);
}

EarningsCut earningsCut(const EarningsCutRules& rules, Grosze pensionGross, Grosze earnings)
{
    if (pensionGross < 0 || earnings < 0)
        throw InputError("emerytura i zarobki nie mogą być ujemne");
    const LawValue* lower = rules.lower;
    const LawValue* upper = rules.upper;
    const LawValue* most = rules.most;
    const LawValue* upperShare = rules.upperShare;
    if (lower == nullptr || upper == nullptr || most == nullptr || upperShare == nullptr)
        throw InputError("brak progów zarobków emeryta na " + polishText(rules.month));
    // The thresholds are amounts "exceeded": earnings equal to one are below it.
    EarningsCut cut;
    if (earnings <= lower->value) {
        cut.assumed = lower->assumed;
        return cut;
    }
    // Since the ruling of 15 April 2008 (P 9/06) no earnings take more than
    // the share above the upper threshold takes: the excess is held to it too.
    const Grosze share = percentOf(pensionGross, upperShare->value);
    if (earnings > upper->value) {
        cut.rule = EarningsCut::Rule::Quarter;
        cut.reduction = share;
        cut.assumed = upper->assumed || upperShare->assumed;
    } else {
        cut.rule = EarningsCut::Rule::Excess;
        cut.reduction = std::min({earnings - lower->value, most->value, share});
        cut.assumed = lower->assumed || upper->assumed || most->assumed || upperShare->assumed;
    }
    return cut;
}

}  // namespace current_rules
