#pragma once
// What a zloty paid in a month ahead is worth today: the chance of being
// alive on the month's first day, times the discount to today's złoty (the
// prices' rise, the inflation assumed, and a real rate beyond it), in parts
// per kSurvivalScale. Integer arithmetic only: the same parts on every
// build. Without a life (no date of birth) every month of the window counts
// whole and none after it.

#include "date.h"
#include "money.h"
#include "survival.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace current_rules {

class MonthWeights {
public:
    // Months from `first` (a first of a month after today): `count` of them.
    MonthWeights(const Date& first, int count, const Survival* life, BasisPoints inflation, BasisPoints realRate);

    int count() const { return static_cast<int>(weight_.size()); }
    std::int64_t weight(int k) const { return weight_[static_cast<std::size_t>(k)]; }
    // The prices' discount alone (the break-even's money in today's złoty).
    std::int64_t deflator(int k) const { return deflator_[static_cast<std::size_t>(k)]; }
    // The weights of months [from, to), summed.
    std::int64_t weightOf(int from, int to) const
    {
        return weightSum_[static_cast<std::size_t>(to)] - weightSum_[static_cast<std::size_t>(from)];
    }

private:
    std::vector<std::int64_t> weight_;
    std::vector<std::int64_t> deflator_;
    std::vector<std::int64_t> weightSum_;
};

// A year's discount compounded by whole years from the first month, a
// straight line between them: `rate` a year, in parts per kSurvivalScale
// for each of `count` months.
std::vector<std::int64_t> discountByMonth(int count, BasisPoints rate);

}  // namespace current_rules
