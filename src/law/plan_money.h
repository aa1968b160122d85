#pragma once
// The money of one leaving month of a plan, from the months it shares with
// the others (plan_months.h): its sums, its weighted value, and, when asked,
// month by month; and when a later month's money catches up with an earlier's.

#include "plan_months.h"

#include <vector>

namespace current_rules::planning {

// The money of leaving at the end of month `i` from the first month to the
// last counted: the figures of `o` already known (the pension granted, the
// severance), the sums and the value filled in.
void reckon(const Context& c, std::size_t i, LeavingOption& o, std::vector<Grosze>* byMonth);

// From the money month by month of two leaving months, in today's złoty:
// when the later has caught up with the earlier for good. Before the later
// leaves, the earlier is ahead by its severance, paid sooner: that is when
// the money comes, not what staying costs, so the comparison starts then.
void breakEven(const Context& c, std::size_t leaving, const std::vector<Grosze>& later,
               const std::vector<Grosze>& earlier, LeavingOption& o, std::vector<CumulativePoint>* points);

}  // namespace current_rules::planning
