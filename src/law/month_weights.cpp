#include "month_weights.h"

namespace current_rules {

std::vector<std::int64_t> discountByMonth(int count, BasisPoints rate)
{
    std::vector<std::int64_t> months(static_cast<std::size_t>(count));
    std::int64_t yearStart = kSurvivalScale;
    // scale × 10 000 / (10 000 + rate): at most 10^13, within 64 bits.
    std::int64_t yearEnd = divideHalfUp(yearStart * kWholePercent, kWholePercent + rate);
    for (int k = 0; k < count; ++k) {
        const int into = k % kMonthsPerYear;
        if (k > 0 && into == 0) {
            yearStart = yearEnd;
            yearEnd = divideHalfUp(yearStart * kWholePercent, kWholePercent + rate);
        }
        months[static_cast<std::size_t>(k)] = yearStart - divideHalfUp((yearStart - yearEnd) * into, kMonthsPerYear);
    }
    return months;
}

MonthWeights::MonthWeights(const Date& first, int count, const Survival* life, BasisPoints inflation,
                           BasisPoints realRate)
    : weight_(static_cast<std::size_t>(count)), weightSum_(static_cast<std::size_t>(count) + 1)
{
    if (!life) {
        deflator_.assign(static_cast<std::size_t>(count), kSurvivalScale);
        weight_ = deflator_;
    } else {
        deflator_ = discountByMonth(count, inflation);
        const std::vector<std::int64_t> real = discountByMonth(count, realRate);
        Date month = first;
        for (std::size_t k = 0; k < weight_.size(); ++k) {
            // Each factor at most the scale: the products stay below 10^18.
            const std::int64_t discount = divideHalfUp(deflator_[k] * real[k], kSurvivalScale);
            weight_[k] = divideHalfUp(life->aliveOn(month) * discount, kSurvivalScale);
            month = addMonths(month, 1);
        }
    }
    for (std::size_t k = 0; k < weight_.size(); ++k)
        weightSum_[k + 1] = weightSum_[k] + weight_[k];
}

}  // namespace current_rules
