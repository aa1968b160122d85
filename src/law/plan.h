#pragma once
// When to go: for each month the officer may leave in, with continuous
// service until then, the pension as granted and as paid, what staying
// pays until then and what leaving brings once, and the net money of
// "serve until then, then retire" over one window of time.

#include "estimate.h"
#include "law.h"
#include "net.h"

#include <optional>
#include <vector>

namespace current_rules {

// What the plan assumes about the years whose figures are not yet
// published; each with its source in the answer that states them.
struct PlanAssumptions {
    BasisPoints payRaise = 0;    // the yearly rise of pay
    int payRaiseMonth = 1;       // the month it takes effect
    BasisPoints indexation = 0;  // 1 March of each year without its own row
};

struct PlanRequest {
    const Law* law = nullptr;  // the figures of each month; the built-in law when not given
    Inputs inputs;             // the pay and the service as of today's month
    Date entry;
    Date today;
    int horizonMonths = 0;  // the months one may leave in: from next month, this many
    int windowMonths = 0;   // the money counted: from next month, this many
    int leaveDays = 0;      // unused leave paid out on leaving
    Grosze basicPay = 0;    // the basic pay, for the long-service benefit; 0: not given, left out
    PlanAssumptions assumptions;
};

inline constexpr int kMostHorizonMonths = 240;
inline constexpr int kMostWindowMonths = 480;
inline constexpr int kMostLeaveDays = 365;
// The assumptions' ranges, as the law files' for the same figures
// (parameters.cpp); money_range.h counts on them.
inline constexpr BasisPoints kMostPlanPayRaise = 5'000;
inline constexpr BasisPoints kLeastPlanIndexation = 10'000;
inline constexpr BasisPoints kMostPlanIndexation = 15'000;

// Leaving at the end of one month.
struct LeavingOption {
    Date lastDay;  // of service
    int serviceMonths = 0;
    bool entitled = false;
    int missingMonths = 0;  // service still needed for the right
    BasisPoints percent = 0;
    bool atCap = false;
    Grosze pay = 0;          // the month's pay
    Grosze allowance = 0;    // the month's motivational allowance
    Grosze longService = 0;  // the month's long-service benefit
    bool longServiceInBase = false;
    int longServiceInBaseFrom = 0;  // the service it counts into the base from, by the law of the month
    bool civilianCounted = false;   // the work before service counts by the exception (civilianException())
    Grosze base = 0;
    Grosze pensionGross = 0;  // as granted, from the next day
    bool raisedToMinimum = false;
    bool indexedInFirstMarch = false;  // it starts before 1 March and is indexed then
    Payment firstPension;              // the first month's payment
    Grosze severance = 0;
    Grosze leaveEquivalent = 0;
    Grosze leavingNet = 0;  // what both add to the last month's net
    Grosze servingNet = 0;  // the net of the months served from next month through this one
    Grosze pensionNet = 0;  // the pensions' net from the next month to the window's end
    Grosze total = 0;
};

struct LeavingPlan {
    const EntryGroup* group = nullptr;
    bool entitledToday = false;  // with the service entered
    Date firstMonth;             // the first day of next month
    Date windowEnd;              // the last day counted
    std::vector<LeavingOption> options;
    std::optional<std::size_t> firstPossible;  // the first option with the right
    std::optional<std::size_t> best;           // the most money; the earliest of equals
};

// The service entered does not fit between the entry and today (the
// estimate's serviceAhead): months served from today have nothing to follow.
// The estimate of today says when that service would be complete.
class ServiceAhead : public InputError {
public:
    explicit ServiceAhead(const Estimate& today);
    Estimate today;
};

// Throws InputError as estimateToday does, ServiceAhead, and InputError for a
// horizon, window, leave, basic pay or assumption beyond the limits above.
LeavingPlan planLeaving(const PlanRequest& request);

// The figures in force on `day`; throws InputError for a day before the
// law's first.
const YearRules& rulesOnDay(const Law& law, const Date& day);

}  // namespace current_rules
