#pragma once
// The minimum pension and the 13th (the 14th is the same amount, reduced)
// from each 1 March over the months a plan counts: the values published for
// that year, else the year before's raised by that 1 March's indexation, as
// the pensions are.

#include "law.h"
#include "plan.h"

#include <vector>

namespace current_rules {

inline constexpr int kMarch = 3;

// 1 March's indexation: the published one, else the plan's assumption.
BasisPoints indexationOf(const Law& law, int year, const PlanAssumptions& a);

// The year from whose 1 March the amounts in force on `day` date.
int marchYear(const Date& day);

class YearAmounts {
public:
    YearAmounts(const Law& law, const Date& first, const Date& last, const PlanAssumptions& a);
    // The figures in force on `day` with the year's amounts in them.
    YearRules on(YearRules rules, const Date& day) const;

private:
    // The newest published value by 1 March of `year`, indexed each 1 March since.
    static Grosze carriedOn(const Law& law, Parameter p, int year, const PlanAssumptions& a);

    int firstYear_;
    std::vector<Grosze> minimum_;
    std::vector<Grosze> thirteenth_;
};

}  // namespace current_rules
