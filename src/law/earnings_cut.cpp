#include "earnings_cut.h"

#include <algorithm>

namespace current_rules {

EarningsCut earningsCut(const Law& law, const Date& month, Grosze pensionGross, Grosze earnings)
{
    using P = Parameter;
    if (pensionGross < 0 || earnings < 0)
        throw InputError("emerytura i zarobki nie mogą być ujemne");
    const LawValue* lower = law.on(P::EarningsLowerThreshold, month);
    const LawValue* upper = law.on(P::EarningsUpperThreshold, month);
    const LawValue* most = law.on(P::EarningsMostReduction, month);
    const LawValue* upperShare = law.on(P::EarningsUpperShare, month);
    if (lower == nullptr || upper == nullptr || most == nullptr || upperShare == nullptr)
        throw InputError("brak progów zarobków emeryta na " + polishText(month));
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
