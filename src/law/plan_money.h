#pragma once
// The money of one leaving month of a plan, from the months it shares with
// the others (plan_months.h): its sums, its weighted value, and, when asked,
// month by month; and when a later month's money catches up with an earlier's.

#include "plan_months.h"

#include <vector>

namespace current_rules::planning {

// From the January after the year of leaving on (after the next year's, when
// one leaves in December: that year's award and pension start in it), once
// any contract service is over, what a leaving month still brings depends
// only on the year and the pension's gross then: the same pays the same to
// the end. The
// leaving months at the rate's cap within one pay raise share their pension,
// and so their money from that year on; the last one reckoned of each year
// is kept, and a later month with its pension takes its sums whole.
class Tails {
public:
    struct Sums {
        Grosze pensionNet = 0;
        Grosze settlements = 0;
        Grosze earningsNet = 0;
        Grosze earningsCuts = 0;
        Wide value = 0;
    };
    explicit Tails(int years) : last_(static_cast<std::size_t>(years)) {}
    // The sums from the January of year index `y` on with `gross`, if kept.
    const Sums* find(int y, Grosze gross) const
    {
        const Kept& k = last_[static_cast<std::size_t>(y)];
        return k.set && k.gross == gross ? &k.sums : nullptr;
    }
    void keep(int y, Grosze gross, const Sums& sums) { last_[static_cast<std::size_t>(y)] = {true, gross, sums}; }

    // A January passed in the reckoning of one leaving month, with the sums
    // before it, to be kept as a tail at its end; reused from month to month.
    struct Mark {
        int y;
        Grosze gross;
        Sums before;
    };
    std::vector<Mark> marks;

private:
    struct Kept {
        bool set = false;
        Grosze gross = 0;
        Sums sums;
    };
    std::vector<Kept> last_;
};

// The money of leaving at the end of month `i` from the first month to the
// last counted: the figures of `o` already known (the pension granted, the
// severance), the sums and the value filled in. With `tails`, the years
// another leaving month has reckoned with the same pension are taken from it
// (not with `byMonth`).
void reckon(const Context& c, std::size_t i, LeavingOption& o, std::vector<Grosze>* byMonth, Tails* tails = nullptr);

// From the money month by month of two leaving months, in today's złoty:
// when the later has caught up with the earlier for good. Before the later
// leaves, the earlier is ahead by its severance, paid sooner: that is when
// the money comes, not what staying costs, so the comparison starts then.
void breakEven(const Context& c, std::size_t leaving, const std::vector<Grosze>& later,
               const std::vector<Grosze>& earlier, LeavingOption& o, std::vector<CumulativePoint>* points);

}  // namespace current_rules::planning
