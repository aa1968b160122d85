#include "plan_money.h"

#include "earnings_cut.h"
#include "net.h"

#include <algorithm>

namespace current_rules::planning {
namespace {

// The money of one leaving month as it is counted: each amount into its
// sum over the months counted, its weighted value, and, when asked, month
// by month.
class Flows {
public:
    Flows(const Context& c, std::vector<Grosze>* byMonth) : c_(c), byMonth_(byMonth) {}

    // `amount` in each of the months [from, to).
    void add(int from, int to, Grosze amount, Grosze& sum)
    {
        const int end = std::min(to, c_.counted);
        if (from >= end || amount == 0)
            return;
        sum += (end - from) * amount;
        value_ += Wide{amount} * c_.weights.weightOf(from, end);
        if (byMonth_)
            for (int k = from; k < end; ++k)
                (*byMonth_)[static_cast<std::size_t>(k)] += amount;
    }
    void addValue(Wide value) { value_ += value; }
    Wide rawValue() const { return value_; }
    Grosze value() const
    {
        const Wide half = kSurvivalScale / 2;
        return static_cast<Grosze>((value_ >= 0 ? value_ + half : value_ - half) / kSurvivalScale);
    }

private:
    const Context& c_;
    std::vector<Grosze>* byMonth_;
    Wide value_ = 0;
};

// The return of `year` paid or collected in the next year.
void settle(const Context& c, int year, const YearTax& t, Flows& f, LeavingOption& o)
{
    const Grosze result = settled(t, c.atYearEnd(year));
    const int k = monthsFrom(c.first, year + 1, result < 0 ? kTopUpMonth : kRefundMonth);
    f.add(k, k + 1, result, o.settlements);
}

// What leaving brings in month `k`, the first after it: the pension less its
// cut for the earnings, and the earnings, net.
Grosze firstMonthNet(const Context& c, int k, Grosze gross, int contractEnd)
{
    const auto at = static_cast<std::size_t>(k);
    const bool working = k < c.workEnd;
    const bool contract = working && k < contractEnd;
    const Grosze earned = working ? c.earnings[at] : 0;
    const Grosze cut = working && !contract && gross > 0 ? earningsCut(c.cutRules[at], gross, earned).reduction : 0;
    Grosze net = gross > 0 ? payment(gross - cut, c.inForce(k), true).net : 0;
    if (earned > 0)
        net += (contract ? c.contracted : c.employed)[at].net;
    return net;
}

}  // namespace

// The money of leaving at the end of month `i` from the first month to the
// last counted: the figures of `o` already known (the pension granted, the
// severance), the sums and the value filled in.
void reckon(const Context& c, std::size_t i, LeavingOption& o, std::vector<Grosze>* byMonth, Tails* tails)
{
    Flows f(c, byMonth);
    const Serving& s = c.served[i];
    const int leaving = static_cast<int>(i);
    const int year = s.month.year;
    const bool december = s.month.month == kDecember;

    o.servingNet = c.servingNetSum[i + 1];
    f.addValue(c.servingValueSum[i + 1]);
    if (byMonth)
        for (std::size_t k = 0; k <= i; ++k)
            (*byMonth)[k] += c.servingNet[k];
    Grosze leavingSum = 0;
    f.add(leaving, leaving + 1, o.leavingNet, leavingSum);
    // The awards of the years served to their end: those before the year of
    // leaving, and that year's own when its December is served, as the NSA
    // reads art. 110 (III OSK 4587/21: the right is had in service on 31 December).
    for (const Award& a : c.awards)
        if (a.paid && (a.year < year || (a.year == year && december)))
            f.add(a.k, a.k + 1, a.net, o.awardsNet);
    if (byMonth) {
        for (std::size_t y = 0; c.firstYear + static_cast<int>(y) < year; ++y)
            settle(c, c.firstYear + static_cast<int>(y), c.servedYear[y], f, o);
    } else {
        const auto served = static_cast<std::size_t>(year - c.firstYear);
        o.settlements += c.servedSettledSum[served];
        f.addValue(c.servedSettledValue[served]);
    }

    // The year of leaving: its pay, the severance and the leave's equivalent
    // with the last month's, the award paid in it.
    YearTax t;
    t.income = c.yearTaxable[i] + c.advance[i].taxable + o.leavingTaxable;
    t.advances = c.yearAdvances[i] + c.advance[i].advance + o.leavingAdvance;
    if (const Award* a = c.awardPaidIn(year))
        t.add(a->taxable, a->advance);

    const Grosze gross0 = o.entitled ? o.pensionGross : 0;
    Grosze gross = gross0;
    const Date start = firstOfNext(o.lastDay);
    const int contractEnd = leaving + 1 + c.r.work.contractYears * kMonthsPerYear;
    int taxYear = year;
    // The same amounts under the same figures pay the same: each reckoned once.
    Payment monthly;
    const YearRules* monthlyRules = nullptr;
    const auto sumsNow = [&] {
        return Tails::Sums{o.pensionNet, o.settlements, o.earningsNet, o.earningsCuts, f.rawValue()};
    };
    if (tails)
        tails->marks.clear();
    bool taken = false;
    for (int k = leaving + 1; k < c.counted;) {
        const Date m = c.monthAt(k);
        if (m.year != taxYear) {
            settle(c, taxYear, t, f, o);
            t = {};
            taxYear = m.year;
            if (taxYear == year + 1 && december)
                if (const Award* a = c.awardPaidIn(taxYear))
                    t.add(a->taxable, a->advance);
            if (tails && !byMonth && taxYear >= year + (december ? 2 : 1) && k >= contractEnd) {
                const int y = taxYear - c.firstYear;
                if (const Tails::Sums* tail = tails->find(y, gross)) {
                    o.pensionNet += tail->pensionNet;
                    o.settlements += tail->settlements;
                    o.earningsNet += tail->earningsNet;
                    o.earningsCuts += tail->earningsCuts;
                    f.addValue(tail->value);
                    taken = true;
                    break;
                }
                tails->marks.push_back({y, gross, sumsNow()});
            }
        }
        const YearRules& rules = c.inForce(k);
        // Indexed, and never below the minimum in force (art. 18 ust. 2).
        if (m.month == kMarch && start < m && gross > 0)
            gross = std::max(percentOf(gross, c.indexationIn(m.year)), rules.minimumPension);
        const bool working = k < c.workEnd;
        const bool contract = working && k < contractEnd;
        int end = working ? c.nextWorking[static_cast<std::size_t>(k)] : c.nextPlain[static_cast<std::size_t>(k)];
        if (working)
            end = std::min(end, c.workEnd);
        if (contract)
            end = std::min(end, contractEnd);
        end = std::min(end, c.counted);
        const Grosze months = end - k;

        const Grosze earned = working ? c.earnings[static_cast<std::size_t>(k)] : 0;
        Grosze cut = 0;
        if (working && !contract && gross > 0)
            cut = earningsCut(c.cutRules[static_cast<std::size_t>(k)], gross, earned).reduction;
        if (gross > 0) {
            if (monthlyRules != &rules || monthly.gross != gross - cut) {
                monthly = payment(gross - cut, rules, true);
                monthlyRules = &rules;
            }
            f.add(k, end, monthly.net, o.pensionNet);
            t.add(months * monthly.gross, months * monthly.tax);
            o.earningsCuts += months * cut;
            // The 13th in April when the pension started by March, the 14th
            // in September when it started by August.
            const bool sinceThisYear = start.year == m.year;
            const int april = monthsFrom(c.first, m.year, kThirteenthMonth);
            if (april >= k && april < end && (!sinceThisYear || start.month <= kMarch)) {
                const Payment extra = extraPayment(rules.thirteenthPension, monthly, rules);
                f.add(april, april + 1, extra.net, o.pensionNet);
                t.add(extra.gross, extra.tax);
            }
            const int september = monthsFrom(c.first, m.year, kFourteenthMonth);
            if (september >= k && september < end && (!sinceThisYear || start.month < kFourteenthMonth))
                if (const Grosze fourteenth = fourteenthGross(gross, rules); fourteenth > 0) {
                    const Payment extra = extraPayment(fourteenth, monthly, rules);
                    f.add(september, september + 1, extra.net, o.pensionNet);
                    t.add(extra.gross, extra.tax);
                }
        }
        if (earned > 0) {
            const WorkPayment& work = (contract ? c.contracted : c.employed)[static_cast<std::size_t>(k)];
            f.add(k, end, work.net, o.earningsNet);
            t.add(months * work.taxable, months * work.advance);
        }
        k = end;
    }
    if (!taken)
        settle(c, taxYear, t, f, o);
    if (tails) {
        const Tails::Sums after = sumsNow();
        for (const Tails::Mark& mark : tails->marks)
            tails->keep(mark.y, mark.gross,
                        {after.pensionNet - mark.before.pensionNet, after.settlements - mark.before.settlements,
                         after.earningsNet - mark.before.earningsNet, after.earningsCuts - mark.before.earningsCuts,
                         after.value - mark.before.value});
    }

    o.total = o.servingNet + o.leavingNet + o.pensionNet + o.awardsNet + o.settlements + o.earningsNet;
    o.value = f.value();
    if (i + 1 < c.served.size()) {
        const Serving& next = c.served[i + 1];
        const YearRules& rules = c.inForce(leaving + 1);
        const Grosze award = divideHalfUp(next.pay, kMonthsPerYear);
        const Grosze awardNet = award - percentOf(award, rules.healthRate) - percentOf(award, rules.taxRate);
        o.nextMonthGain = c.servingNet[i + 1] + awardNet - firstMonthNet(c, leaving + 1, gross0, contractEnd);
    }
}

// From the money month by month of two leaving months, in today's złoty:
// when the later has caught up with the earlier for good. Before the later
// leaves, the earlier is ahead by its severance, paid sooner: that is when
// the money comes, not what staying costs, so the comparison starts then.
void breakEven(const Context& c, std::size_t leaving, const std::vector<Grosze>& later,
               const std::vector<Grosze>& earlier, LeavingOption& o, std::vector<CumulativePoint>* points)
{
    Wide sum = 0;
    int lastBehind = -1;
    bool behind = false;
    for (int k = 0; k < c.counted; ++k) {
        const auto at = static_cast<std::size_t>(k);
        sum += Wide{later[at] - earlier[at]} * c.weights.deflator(k);
        if (sum < 0 && at >= leaving) {
            lastBehind = k;
            behind = true;
        }
        if (points && (k + 1) % kMonthsPerYear == 0) {
            const Date next = c.monthAt(k + 1);
            points->push_back(
                {c.birth ? ageMonthsOn(*c.birth, next) : k + 1, static_cast<Grosze>(sum / kSurvivalScale)});
        }
    }
    if (!behind) {
        o.breakEven = LeavingOption::BreakEven::Ahead;
    } else if (lastBehind + 1 >= c.counted) {
        o.breakEven = LeavingOption::BreakEven::Never;
    } else {
        o.breakEven = LeavingOption::BreakEven::At;
        o.breakEvenMonth = c.monthAt(lastBehind + 1);
        o.breakEvenAgeMonths = c.birth ? ageMonthsOn(*c.birth, o.breakEvenMonth) : 0;
    }
}

}  // namespace current_rules::planning
