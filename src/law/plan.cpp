#include "plan.h"

#include "law_file.h"
#include "money_range.h"
#include "service_pay.h"

#include <algorithm>
#include <string>

namespace current_rules {
namespace {

constexpr int kMarch = 3;
constexpr int kThirteenthMonth = 4;
constexpr int kFourteenthMonth = 9;

Date firstOfNext(const Date& d)
{
    return d.month == kMonthsPerYear ? Date{d.year + 1, 1, 1} : Date{d.year, d.month + 1, 1};
}

Date lastDayOf(const Date& month)
{
    return Date{month.year, month.month, daysInMonth(month.year, month.month)};
}

// 1 March's indexation: the published one, else the plan's assumption.
BasisPoints indexationOf(const Law& law, int year, const PlanAssumptions& a)
{
    const LawValue* published = law.publishedIn(Parameter::Indexation, year);
    return published ? published->value : a.indexation;
}

// The year from whose 1 March the amounts in force on `day` date.
int marchYear(const Date& day)
{
    return day.month >= kMarch ? day.year : day.year - 1;
}

// The minimum pension and the 13th (the 14th is the same amount, reduced)
// from each 1 March: the values published for that year, else the year
// before's raised by that 1 March's indexation, as the pensions are. Both
// acts set them to the minimum pension in force from 1 March of their year,
// and the minimum rises with the indexation; held at the last published
// amount they would fall behind the pensions year by year.
class YearAmounts {
public:
    YearAmounts(const Law& law, const Date& first, const Date& last, const PlanAssumptions& a)
        : firstYear_(marchYear(first))
    {
        for (const Parameter p : {Parameter::MinimumPension, Parameter::ThirteenthPension}) {
            std::vector<Grosze>& amounts = p == Parameter::MinimumPension ? minimum_ : thirteenth_;
            for (int year = firstYear_; year <= marchYear(last); ++year) {
                const Date march{year, kMarch, 1};
                if (const LawValue* published = law.publishedIn(p, year); published && !(march < published->from))
                    amounts.push_back(published->value);
                else if (!amounts.empty())
                    amounts.push_back(percentOf(amounts.back(), indexationOf(law, year, a)));
                else
                    amounts.push_back(carriedOn(law, p, year, a));
            }
        }
    }

    // The figures in force on `day` with the year's amounts in them.
    YearRules on(YearRules rules, const Date& day) const
    {
        const int year = marchYear(day);
        if (year < firstYear_ || year - firstYear_ >= static_cast<int>(minimum_.size()))
            return rules;
        rules.minimumPension = minimum_[year - firstYear_];
        rules.thirteenthPension = thirteenth_[year - firstYear_];
        return rules;
    }

private:
    // The newest published value by 1 March of `year`, indexed each 1 March since.
    static Grosze carriedOn(const Law& law, Parameter p, int year, const PlanAssumptions& a)
    {
        const Date march{year, kMarch, 1};
        const LawValue* base = nullptr;
        for (const LawValue& v : law.series(p))
            if (!v.assumed && !(march < v.from))
                base = &v;
        if (!base) {
            const LawValue* inForce = law.on(p, march);
            return inForce ? inForce->value : 0;
        }
        Grosze amount = base->value;
        for (int y = marchYear(base->from) + 1; y <= year; ++y)
            amount = percentOf(amount, indexationOf(law, y, a));
        return amount;
    }

    int firstYear_;
    std::vector<Grosze> minimum_;
    std::vector<Grosze> thirteenth_;
};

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

std::vector<Serving> servingMonths(const Law& law, const PlanRequest& r, int count)
{
    std::vector<Serving> months;
    Date month = firstOfNext(r.today);
    Grosze pay = r.inputs.pay + r.inputs.raise;
    Grosze basic = r.basicPay;
    for (int i = 0; i < count; ++i) {
        if (month.month == r.assumptions.payRaiseMonth) {
            pay += percentOf(pay, r.assumptions.payRaise);
            basic += percentOf(basic, r.assumptions.payRaise);
        }
        const int service = r.inputs.periods.police + i + 1;
        // The month begins with a month less: what is reached on its last
        // day is paid from the next.
        const int begun = service - 1;
        const ServicePayRules& rules = rulesOnDay(law, month).servicePay;
        months.push_back(
            {month, pay, service, allowanceFor(begun, rules), percentOf(basic, longServiceShare(begun, rules))});
        month = firstOfNext(month);
    }
    return months;
}

// The pensions' net from the first day of `start` through `windowEnd`: each
// month, the 13th in April when it started by March, the 14th in September
// when it started by August, indexed each 1 March after it started.
Grosze pensionNetUntil(const Law& law, const YearAmounts& amounts, Grosze gross, Date start, const Date& windowEnd,
                       const PlanAssumptions& a)
{
    Grosze total = 0;
    RulesCursor inForce(law);
    for (Date m = start; !(windowEnd < m); m = firstOfNext(m)) {
        const YearRules* found = inForce.on(m);
        if (!found)
            throw InputError("brak przepisów na dzień " + isoText(m));
        const YearRules rules = amounts.on(*found, m);
        // Indexed, and never below the minimum in force (art. 18 ust. 2).
        if (m.month == kMarch && start < m)
            gross = std::max(percentOf(gross, indexationOf(law, m.year, a)), rules.minimumPension);
        const Payment monthly = payment(gross, rules, true);
        total += monthly.net;
        const bool sinceThisYear = start.year == m.year;
        if (m.month == kThirteenthMonth && (!sinceThisYear || start.month <= kMarch))
            total += extraPayment(rules.thirteenthPension, monthly, rules).net;
        if (m.month == kFourteenthMonth && (!sinceThisYear || start.month < kFourteenthMonth))
            if (const Grosze fourteenth = fourteenthGross(gross, rules); fourteenth > 0)
                total += extraPayment(fourteenth, monthly, rules).net;
    }
    return total;
}

void checkLimits(const PlanRequest& r)
{
    if (r.horizonMonths < 1 || r.horizonMonths > kMostHorizonMonths)
        throw InputError("horyzont: od 1 do " + std::to_string(kMostHorizonMonths) + " miesięcy");
    if (r.windowMonths < r.horizonMonths || r.windowMonths > kMostWindowMonths)
        throw InputError("okres porównania: od długości horyzontu (" + std::to_string(r.horizonMonths) + ") do "
                         + std::to_string(kMostWindowMonths) + " miesięcy");
    if (r.leaveDays < 0 || r.leaveDays > kMostLeaveDays)
        throw InputError("niewykorzystany urlop: od 0 do " + std::to_string(kMostLeaveDays) + " dni");
    if (r.basicPay < 0)
        throw InputError("uposażenie zasadnicze: kwota ujemna");
    checkMonthlyAmount(r.basicPay, "uposażenie zasadnicze");
    const PlanAssumptions& a = r.assumptions;
    if (a.payRaise < 0 || a.payRaise > kMostPlanPayRaise)
        throw InputError("podwyżka co roku: od 0 do " + valueText(kMostPlanPayRaise, Unit::Percent));
    if (a.payRaiseMonth < 1 || a.payRaiseMonth > kMonthsPerYear)
        throw InputError("miesiąc podwyżki: od 1 do " + std::to_string(kMonthsPerYear));
    if (a.indexation < kLeastPlanIndexation || a.indexation > kMostPlanIndexation)
        throw InputError("waloryzacja: od " + valueText(kLeastPlanIndexation, Unit::Percent) + " do "
                         + valueText(kMostPlanIndexation, Unit::Percent));
}

}  // namespace

ServiceAhead::ServiceAhead(const Estimate& estimate)
    : InputError("staż nie mieści się między przyjęciem " + isoText(estimate.entry) + " a dziś "
                 + isoText(estimate.today) + ": przy służbie bez przerwy pełny najwcześniej "
                 + isoText(estimate.serviceCompleted)),
      today(estimate)
{}

const YearRules& rulesOnDay(const Law& law, const Date& day)
{
    const YearRules* rules = law.rulesOn(day);
    if (!rules)
        throw InputError("brak przepisów na dzień " + isoText(day));
    return *rules;
}

LeavingPlan planLeaving(const PlanRequest& r)
{
    checkLimits(r);
    const Law& law = r.law ? *r.law : Law::builtIn();
    // Today's estimate first: it refuses the inputs beyond money_range.h's
    // bounds before any month is reckoned from them.
    const Estimate now = estimateToday(r.inputs, r.entry, r.today, rulesOnDay(law, r.today));
    if (now.serviceAhead)
        throw ServiceAhead(now);
    const std::vector<Serving> served = servingMonths(law, r, r.horizonMonths);

    LeavingPlan plan;
    plan.group = now.group;
    plan.entitledToday = now.main.percent.entitled;
    plan.firstMonth = served.front().month;
    plan.windowEnd = lastDayOf(addMonths(plan.firstMonth, r.windowMonths - 1));
    // Through the day after the window: the last option's pension starts then.
    const YearAmounts amounts(law, plan.firstMonth, firstOfNext(plan.windowEnd), r.assumptions);

    // The net of serving each month: pay, allowance and long-service benefit,
    // less the health contribution and the payer's advance on the year so far.
    Grosze servingNet = 0;
    // The year's months before the first are taken as paid like the first.
    Grosze yearTaxable = (plan.firstMonth.month - 1)
        * payTaxAdvance(served.front().gross(), 0, rulesOnDay(law, plan.firstMonth)).taxable;

    for (const Serving& s : served) {
        const YearRules& year = rulesOnDay(law, s.month);
        const ServicePayRules& pay = year.servicePay;
        if (s.month.month == 1 && s.month != plan.firstMonth)
            yearTaxable = 0;
        const Grosze gross = s.gross();
        const PayAdvance advance = payTaxAdvance(gross, yearTaxable, year);
        const Grosze net = gross - percentOf(gross, year.healthRate) - advance.advance;

        LeavingOption o;
        o.lastDay = lastDayOf(s.month);
        o.serviceMonths = s.serviceMonths;
        o.pay = s.pay;
        o.allowance = s.allowance;
        o.longService = s.longService;
        o.servingNet = servingNet + net;

        // Leaving at its end: the severance and the leave equivalent come with the month's pay.
        o.severance = severanceFor(s.serviceMonths, s.pay, pay);
        o.leaveEquivalent = divideHalfUp(s.pay * r.leaveDays, pay.leaveDayDivisor);
        const Grosze leavingGross = gross + o.severance + o.leaveEquivalent;
        const PayAdvance leavingAdvance = payTaxAdvance(leavingGross, yearTaxable, year);
        o.leavingNet = leavingGross - percentOf(leavingGross, year.healthRate) - leavingAdvance.advance - net;

        const Date start = firstOfNext(o.lastDay);
        const YearRules grantYear = amounts.on(rulesOnDay(law, start), start);
        Inputs atLeaving = r.inputs;
        atLeaving.periods.police = s.serviceMonths;
        const Estimate e = estimateToday(atLeaving, r.entry, r.today, grantYear);
        o.entitled = e.main.percent.entitled;
        o.missingMonths = e.main.percent.missingMonths;
        if (o.entitled) {
            o.percent = e.main.percent.percent;
            o.atCap = e.main.percent.sum >= e.main.rules.cap;
            o.longServiceInBase = s.serviceMonths >= pay.longServiceInBaseFromMonths;
            o.longServiceInBaseFrom = pay.longServiceInBaseFromMonths;
            o.civilianCounted = e.exception == ExceptionStatus::Applies && atLeaving.periods.civilian > 0;
            o.base = pensionBase(s.pay) + (o.longServiceInBase ? o.longService : 0);
            const Grosze fromPercent = percentOf(o.base, o.percent);
            o.pensionGross = std::max(fromPercent, grantYear.minimumPension);
            o.raisedToMinimum = o.pensionGross > fromPercent;
            o.indexedInFirstMarch = start.month < kMarch;
            o.firstPension = payment(o.pensionGross, grantYear, true);
            o.pensionNet = pensionNetUntil(law, amounts, o.pensionGross, start, plan.windowEnd, r.assumptions);
        }
        o.total = o.servingNet + o.leavingNet + o.pensionNet;
        plan.options.push_back(o);

        servingNet += net;
        yearTaxable += advance.taxable;
    }
    for (std::size_t i = 0; i < plan.options.size(); ++i) {
        if (!plan.options[i].entitled)
            continue;
        if (!plan.firstPossible)
            plan.firstPossible = i;
        if (!plan.best || plan.options[i].total > plan.options[*plan.best].total)
            plan.best = i;
    }
    return plan;
}

}  // namespace current_rules
