#pragma once
// When to go: for each month the officer may leave in, with continuous
// service until then, the pension as granted and as paid, what staying
// pays until then and what leaving brings once, and the net money of
// "serve until then, then retire": each year's tax settled as the annual
// return settles it, the annual award when it is paid, work after leaving
// with the pension's cuts for earnings, and, with a date of birth, each
// month weighted by the chance of being alive and discounted, to the life
// table's end.

#include "estimate.h"
#include "law.h"
#include "life_table.h"
#include "net.h"

#include <optional>
#include <string>
#include <vector>

namespace current_rules {

// What the plan assumes about the years whose figures are not yet
// published; each with its source in the answer that states them.
struct PlanAssumptions {
    BasisPoints payRaise = 0;    // the yearly rise of pay
    int payRaiseMonth = 1;       // the month it takes effect
    BasisPoints indexation = 0;  // 1 March of each year without its own row
    BasisPoints inflation = 0;   // a year: the lifetime value in today's złoty
    BasisPoints realRate = 0;    // a year: the lifetime value's discount beyond prices
};

// The officer's life, for the lifetime view: without a date of birth the
// money is counted over the fixed window, unweighted and undiscounted.
struct LifeRequest {
    std::optional<Date> birth;
    Sex sex = Sex::Unstated;
};

// Work after leaving: gross earnings a month (as of today, rising as pay
// does), until an age; in its first years, optionally, the pensioners'
// contract service, paid as service and keeping the whole pension.
struct WorkRequest {
    Grosze earnings = 0;
    int untilAge = 0;       // years of age; with no date of birth, to the window's end
    int contractYears = 0;  // 0: none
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
    LifeRequest life;
    WorkRequest work;
    // The break-even of every month (the answer's table); else only the recommended's.
    bool everyBreakEven = true;
};

inline constexpr int kMostHorizonMonths = 240;
inline constexpr int kMostWindowMonths = 480;
inline constexpr int kMostLeaveDays = 365;
// The lifetime view counts at most this many months (a century); over so
// long the pay raise and the indexation are bounded lower (money_range.h).
inline constexpr int kMostLifeMonths = 1200;
inline constexpr BasisPoints kMostLifePayRaise = 1'200;
inline constexpr BasisPoints kMostLifeIndexation = 11'200;
inline constexpr BasisPoints kMostPlanInflation = 2'000;
inline constexpr BasisPoints kMostPlanRealRate = 1'000;
inline constexpr int kLeastWorkAge = 18;
inline constexpr int kMostWorkAge = 100;
inline constexpr int kMostContractYears = 10;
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
    Grosze leavingNet = 0;      // what both add to the last month's net
    Grosze leavingTaxable = 0;  // and to its income and advance, for the year's return
    Grosze leavingAdvance = 0;
    Grosze servingNet = 0;    // the net of the months served from next month through this one
    Grosze pensionNet = 0;    // the pensions' net from the next month to the window's end
    Grosze awardsNet = 0;     // the annual awards paid from next month on, net
    Grosze settlements = 0;   // the annual returns: refunds less top-ups
    Grosze earningsNet = 0;   // work after leaving, net
    Grosze earningsCuts = 0;  // what art. 41 takes from the pensions for it
    Grosze total = 0;         // all of it over the months counted, as paid
    // The expected value: each month's money weighted by the chance of being
    // alive and discounted to today's złoty (without a date of birth: the total).
    Grosze value = 0;
    // What serving the next month earns over leaving now: its net pay and a
    // twelfth of the annual award, net, less the pension and the earnings,
    // net, that leaving now would bring in it.
    Grosze nextMonthGain = 0;
    // Against leaving in the earliest month with the right: the monthly
    // pension, net, gained for life, and the first month from which the
    // money (in today's złoty, unweighted) has caught up; none when it is
    // ahead from the start or never catches up by the table's end.
    Grosze pensionGainNet = 0;
    // Leaving a month later: that pension, net, over this one as paid in the same month.
    Grosze nextPensionGainNet = 0;
    enum class BreakEven { NotComputed, Ahead, At, Never } breakEven = BreakEven::NotComputed;
    Date breakEvenMonth;
    int breakEvenAgeMonths = 0;  // with a date of birth
    // Art. 117 of the Police Act, where it applies: a year of the pay
    // instead of the pension, on one's own request after its service.
    bool art117 = false;
    Grosze art117Gross = 0;  // a month
    Grosze art117Net = 0;    // a month
    Grosze art117Gain = 0;   // over its months, against the pension's net in them
};

// The money by age of two leaving months, for the chart: at the end of each
// year of age, what leaving in `later` has brought less what leaving in
// `earlier` has, in today's złoty, unweighted.
struct CumulativePoint {
    int ageMonths = 0;  // with a date of birth; else months from the first
    Grosze difference = 0;
};

struct LeavingPlan {
    const EntryGroup* group = nullptr;
    bool entitledToday = false;  // with the service entered
    Date firstMonth;             // the first day of next month
    Date windowEnd;              // the last day counted
    std::vector<LeavingOption> options;
    std::optional<std::size_t> firstPossible;  // the first option with the right
    std::optional<std::size_t> best;           // the highest value; the earliest of equals
    // The best month to go in each calendar year (the highest value among
    // its months), for the years whose best is not the horizon's last month.
    std::vector<std::size_t> bestOfYears;
    // With earnings after leaving: the best, unless it is the horizon's last
    // month (the answer then lies beyond the horizon).
    std::optional<std::size_t> recommended;
    bool lifetime = false;  // weighted by survival to the table's end
    Date countedUntil;      // the last day counted: the window's, or the day before the table's end
    std::string lifeTableSource;
    std::optional<Date> latestLeaving;        // the last day the law lets the service last, within the horizon
    std::vector<CumulativePoint> cumulative;  // the recommended (or the last year's best) against the earliest
    std::optional<std::size_t> cumulativeOf;
};

// The service entered does not fit between the entry and today (the
// estimate's serviceAhead): months served from today have nothing to follow.
// The estimate of today says when that service would be complete.
class ServiceAhead : public InputError {
public:
    explicit ServiceAhead(const Estimate& today);
    Estimate today;
};

// Throws InputError as estimateToday does, ServiceAhead, InputError for a
// horizon, window, leave, basic pay, earnings or assumption beyond the limits
// above, and as Survival does for a date of birth its table cannot serve.
LeavingPlan planLeaving(const PlanRequest& request);

// The figures in force on `day`; throws InputError for a day before the
// law's first.
const YearRules& rulesOnDay(const Law& law, const Date& day);

}  // namespace current_rules
