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
    const LawValue* share = law.on(P::EarningsUpperShare, month);
    if (lower == nullptr || upper == nullptr || most == nullptr || share == nullptr)
        throw InputError("brak progów zarobków emeryta na " + polishText(month));
    EarningsCut cut;
    if (earnings <= lower->value)
        return cut;
    if (earnings > upper->value) {
        cut.rule = EarningsCut::Rule::Quarter;
        cut.reduction = percentOf(pensionGross, share->value);
        cut.assumed = upper->assumed || share->assumed;
    } else {
        cut.rule = EarningsCut::Rule::Excess;
        cut.reduction = std::min(earnings - lower->value, most->value);
        cut.assumed = lower->assumed || upper->assumed || most->assumed;
    }
    cut.reduction = std::min(cut.reduction, pensionGross);
    return cut;
}

}  // namespace current_rules
