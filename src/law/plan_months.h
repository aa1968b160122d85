#pragma once
// What every leaving month of one plan shares, reckoned once: the months
// counted with their figures and weights, the months served with their net,
// the annual awards and the years served whole as their returns take them.
// The planner's own parts (plan.cpp, plan_money.cpp), not an interface.

#include "earnings_cut.h"
#include "month_weights.h"
#include "net.h"
#include "plan.h"
#include "service_pay.h"
#include "work_pay.h"
#include "year_amounts.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace current_rules::planning {

// A weighted sum: grosze times parts per kSurvivalScale, beyond 64 bits.
__extension__ using Wide = __int128;

constexpr int kThirteenthMonth = 4;
constexpr int kFourteenthMonth = 9;
constexpr int kDecember = 12;
// The annual award is paid in the first quarter of the next year
// (art. 110; kadry.infor.pl 6817227: by 31 March): taken in March.
constexpr int kAwardMonth = 3;
// The annual return is due by 30 April (art. 45 ust. 1 of the PIT act): a
// top-up is paid with it; a refund comes within 45 days (art. 77 § 1 of the
// tax ordinance): taken in May.
constexpr int kTopUpMonth = 4;
constexpr int kRefundMonth = 5;

inline Date firstOfNext(const Date& d)
{
    return d.month == kMonthsPerYear ? Date{d.year + 1, 1, 1} : Date{d.year, d.month + 1, 1};
}

inline Date lastDayOf(const Date& month)
{
    return Date{month.year, month.month, daysInMonth(month.year, month.month)};
}

inline int monthsFrom(const Date& first, int year, int month)
{
    return (year - first.year) * kMonthsPerYear + month - first.month;
}

// Each month from next month on: its pay, the service at its end, the
// allowance and the long-service benefit for that service.
struct Serving {
    Date month;
    Grosze pay;
    int serviceMonths;
    Grosze allowance;
    Grosze longService;
    Grosze gross() const { return pay + allowance + longService; }
};

std::vector<Serving> servingMonths(const Law& law, const PlanRequest& r, int count);

// A year's income as the annual return takes it (after the costs and the
// social contributions), and the advances taken on it during the year.
struct YearTax {
    Grosze income = 0;
    Grosze advances = 0;
    void add(Grosze taxable, Grosze advance)
    {
        income += taxable;
        advances += advance;
    }
};

// The return's result: a refund above zero, a top-up below.
inline Grosze settled(const YearTax& t, const YearRules& rules)
{
    return t.advances - annualTax(roundToZloty(std::max<Grosze>(0, t.income)), rules);
}

// The annual award for a year served whole (art. 110): a twelfth of the pay
// received in it (the allowance and the long-service benefit are benefits,
// not pay), with its health contribution and an advance at the scale's first
// rate; the return settles the rest.
struct Award {
    int year = 0;       // served
    bool paid = false;  // from next month on; else before it, only its tax belongs to the plan's first year
    int k = 0;          // the month it is paid in
    Grosze gross = 0;
    Grosze taxable = 0;
    Grosze advance = 0;
    Grosze net = 0;
};

Award awardOf(int year, Grosze payReceived, int k, const YearRules& rules);

// Everything of one request that every leaving month shares.
struct Context {
    Context(const Law& l, const PlanRequest& request, const Date& firstMonth, MonthWeights w, int countedMonths)
        : law(l), r(request), first(firstMonth), firstYear(firstMonth.year), weights(std::move(w)),
          counted(countedMonths), birth(request.life.birth)
    {}

    const Law& law;
    const PlanRequest& r;
    Date first;
    std::vector<Serving> served;
    // Each serving month's net, and its pay's taxable income and advance
    // summed over its year so far (the first year with its months before
    // the plan, paid like the first).
    std::vector<Grosze> servingNet;
    std::vector<Grosze> yearTaxable;   // before the month
    std::vector<Grosze> yearAdvances;  // before the month
    std::vector<PayAdvance> advance;
    std::vector<Grosze> servingNetSum;  // of months [0, k)
    std::vector<Wide> servingValueSum;
    std::vector<Award> awards;  // by year served, oldest first
    int firstYear = 0;
    std::vector<YearTax> servedYear;  // the year whole, with the award paid in it
    // Their returns, the same whatever month one leaves in after them: of the
    // years [0, y) summed, and their weighted value.
    std::vector<Grosze> servedSettledSum;
    std::vector<Wide> servedSettledValue;
    MonthWeights weights;
    int counted = 0;  // the months counted: the window, or to the table's end
    // The figures in force each month, with the year's amounts.
    std::vector<YearRules> rules;
    std::vector<std::uint16_t> rulesAt;
    std::vector<YearRules> yearEnd;          // each year's last day's, for its return
    std::vector<BasisPoints> indexation;     // each year's 1 March's
    std::vector<int> nextPlain;              // the next month a pension's amounts can change
    std::vector<int> nextWorking;            // the same with earnings: their raise and the quarters' thresholds
    std::vector<Grosze> earnings;            // gross, each month
    std::vector<EarningsCutRules> cutRules;  // art. 41's figures, each month with earnings
    // Its net each month, the same whenever one leaves: under employment, and
    // in the contract service when asked.
    std::vector<WorkPayment> employed;
    std::vector<WorkPayment> contracted;
    int workEnd = 0;  // earnings before this month
    std::optional<Date> birth;

    std::vector<Date> months;  // the first of each month counted, and one after
    const Date& monthAt(int k) const { return months[static_cast<std::size_t>(k)]; }
    const YearRules& inForce(int k) const { return rules[rulesAt[static_cast<std::size_t>(k)]]; }
    const YearRules& atYearEnd(int year) const { return yearEnd[static_cast<std::size_t>(year - firstYear)]; }
    BasisPoints indexationIn(int year) const { return indexation[static_cast<std::size_t>(year - firstYear)]; }
    const Award* awardPaidIn(int year) const
    {
        for (const Award& a : awards)
            if (a.year + 1 == year)
                return &a;
        return nullptr;
    }
    int span() const { return weights.count(); }
};

// Completed months of age on `day`.
int ageMonthsOn(const Date& birth, const Date& day);

// The figures every leaving month reads, once.
void prepareMonths(Context& c, const YearAmounts& amounts);

// The months served: their net, their year so far, the awards, the years served whole.
void prepareServing(Context& c);

}  // namespace current_rules::planning
