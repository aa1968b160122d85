#include "plan.h"

#include "earnings_cut.h"
#include "law_file.h"
#include "money_range.h"
#include "month_weights.h"
#include "service_end.h"
#include "service_pay.h"
#include "survival.h"
#include "work_pay.h"
#include "year_amounts.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

namespace current_rules {
namespace {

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

Date firstOfNext(const Date& d)
{
    return d.month == kMonthsPerYear ? Date{d.year + 1, 1, 1} : Date{d.year, d.month + 1, 1};
}

Date lastDayOf(const Date& month)
{
    return Date{month.year, month.month, daysInMonth(month.year, month.month)};
}

int monthsFrom(const Date& first, int year, int month)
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

std::vector<Serving> servingMonths(const Law& law, const PlanRequest& r, int count)
{
    std::vector<Serving> months;
    months.reserve(static_cast<std::size_t>(count));
    Date month = firstOfNext(r.today);
    Grosze pay = r.inputs.pay + r.inputs.raise;
    Grosze basic = r.basicPay;
    RulesCursor inForce(law);
    for (int i = 0; i < count; ++i) {
        if (month.month == r.assumptions.payRaiseMonth) {
            pay += percentOf(pay, r.assumptions.payRaise);
            basic += percentOf(basic, r.assumptions.payRaise);
        }
        const int service = r.inputs.periods.police + i + 1;
        // The month begins with a month less: what is reached on its last
        // day is paid from the next.
        const int begun = service - 1;
        const YearRules* found = inForce.on(month);
        if (!found)
            throw InputError("brak przepisów na dzień " + isoText(month));
        const ServicePayRules& rules = found->servicePay;
        months.push_back(
            {month, pay, service, allowanceFor(begun, rules), percentOf(basic, longServiceShare(begun, rules))});
        month = firstOfNext(month);
    }
    return months;
}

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
Grosze settled(const YearTax& t, const YearRules& rules)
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

Award awardOf(int year, Grosze payReceived, int k, const YearRules& rules)
{
    Award a;
    a.year = year;
    a.paid = k >= 0;
    a.k = k;
    a.gross = divideHalfUp(payReceived, kMonthsPerYear);
    a.taxable = roundToZloty(a.gross);
    a.advance = roundToZloty(percentOf(a.taxable, rules.taxRate));
    a.net = a.gross - percentOf(a.gross, rules.healthRate) - a.advance;
    return a;
}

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
    MonthWeights weights;
    int counted = 0;  // the months counted: the window, or to the table's end
    // The figures in force each month, with the year's amounts.
    std::vector<YearRules> rules;
    std::vector<std::uint16_t> rulesAt;
    std::vector<YearRules> yearEnd;       // each year's last day's, for its return
    std::vector<BasisPoints> indexation;  // each year's 1 March's
    std::vector<int> nextPlain;           // the next month a pension's amounts can change
    std::vector<int> nextWorking;         // the same with earnings: their raise and the quarters' thresholds
    std::vector<Grosze> earnings;         // gross, each month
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

void checkLimits(const PlanRequest& r, const Law& law)
{
    if (r.horizonMonths < 1 || r.horizonMonths > kMostHorizonMonths)
        throw InputError("horyzont: od 1 do " + std::to_string(kMostHorizonMonths) + " miesięcy");
    if (!r.life.birth && (r.windowMonths < r.horizonMonths || r.windowMonths > kMostWindowMonths))
        throw InputError("okres porównania: od długości horyzontu (" + std::to_string(r.horizonMonths) + ") do "
                         + std::to_string(kMostWindowMonths) + " miesięcy");
    if (r.leaveDays < 0 || r.leaveDays > kMostLeaveDays)
        throw InputError("niewykorzystany urlop: od 0 do " + std::to_string(kMostLeaveDays) + " dni");
    if (r.basicPay < 0)
        throw InputError("uposażenie zasadnicze: kwota ujemna");
    checkMonthlyAmount(r.basicPay, "uposażenie zasadnicze");
    if (r.work.earnings < 0)
        throw InputError("zarobki po odejściu: kwota ujemna");
    checkMonthlyAmount(r.work.earnings, "zarobki po odejściu");
    if (r.work.untilAge != 0 && (r.work.untilAge < kLeastWorkAge || r.work.untilAge > kMostWorkAge))
        throw InputError("praca do wieku: od " + std::to_string(kLeastWorkAge) + " do " + std::to_string(kMostWorkAge)
                         + " lat");
    if (r.work.contractYears < 0 || r.work.contractYears > kMostContractYears)
        throw InputError("służba kontraktowa: od 0 do " + std::to_string(kMostContractYears) + " lat");
    const PlanAssumptions& a = r.assumptions;
    const bool life = r.life.birth.has_value();
    const BasisPoints mostRaise = life ? kMostLifePayRaise : kMostPlanPayRaise;
    const BasisPoints mostIndexation = life ? kMostLifeIndexation : kMostPlanIndexation;
    const std::string over = life ? " (na całe życie)" : "";
    if (a.payRaise < 0 || a.payRaise > mostRaise)
        throw InputError("podwyżka co roku: od 0 do " + valueText(mostRaise, Unit::Percent) + over);
    if (a.payRaiseMonth < 1 || a.payRaiseMonth > kMonthsPerYear)
        throw InputError("miesiąc podwyżki: od 1 do " + std::to_string(kMonthsPerYear));
    if (a.indexation < kLeastPlanIndexation || a.indexation > mostIndexation)
        throw InputError("waloryzacja: od " + valueText(kLeastPlanIndexation, Unit::Percent) + " do "
                         + valueText(mostIndexation, Unit::Percent) + over);
    if (life)
        for (const LawValue& v : law.series(Parameter::Indexation))
            if (!(v.from < r.today) && v.value > kMostLifeIndexation)
                throw InputError("waloryzacja z prawa od " + isoText(v.from) + " (" + valueText(v.value, Unit::Percent)
                                 + ") ponad " + valueText(kMostLifeIndexation, Unit::Percent)
                                 + ": planu na całe życie nie da się policzyć");
    if (a.inflation < 0 || a.inflation > kMostPlanInflation)
        throw InputError("inflacja: od 0 do " + valueText(kMostPlanInflation, Unit::Percent));
    if (a.realRate < 0 || a.realRate > kMostPlanRealRate)
        throw InputError("stopa dyskontowa: od 0 do " + valueText(kMostPlanRealRate, Unit::Percent));
}

// Completed months of age on `day`.
int ageMonthsOn(const Date& birth, const Date& day)
{
    int months = (day.year - birth.year) * kMonthsPerYear + day.month - birth.month;
    if (day.day < birth.day && day.day < daysInMonth(day.year, day.month))
        --months;
    return months;
}

// The figures every leaving month reads, once.
void prepareMonths(Context& c, const YearAmounts& amounts)
{
    const int span = c.span();
    c.months.reserve(static_cast<std::size_t>(span) + 1);
    for (Date m = c.first; static_cast<int>(c.months.size()) <= span; m = firstOfNext(m))
        c.months.push_back(m);
    c.rulesAt.resize(static_cast<std::size_t>(span));
    RulesCursor cursor(c.law);
    const YearRules* last = nullptr;
    int lastMarch = 0;
    for (int k = 0; k < span; ++k) {
        const Date m = c.monthAt(k);
        const YearRules* found = cursor.on(m);
        if (!found)
            throw InputError("brak przepisów na dzień " + isoText(m));
        if (found != last || marchYear(m) != lastMarch) {
            c.rules.push_back(amounts.on(*found, m));
            last = found;
            lastMarch = marchYear(m);
        }
        c.rulesAt[static_cast<std::size_t>(k)] = static_cast<std::uint16_t>(c.rules.size() - 1);
    }
    const int lastYear = c.monthAt(span).year + 1;
    for (int year = c.firstYear; year <= lastYear; ++year) {
        c.yearEnd.push_back(rulesOnDay(c.law, Date{year, kDecember, 31}));
        c.indexation.push_back(indexationOf(c.law, year, c.r.assumptions));
    }

    // The months the thresholds of art. 41 change in (ZUS's quarters while
    // published, none after the newest): a value from a later day than the
    // 1st takes effect from the next month's reckoning.
    std::vector<bool> thresholds(static_cast<std::size_t>(span) + 1, false);
    for (const Parameter p : {Parameter::EarningsLowerThreshold, Parameter::EarningsUpperThreshold,
                              Parameter::EarningsMostReduction, Parameter::EarningsUpperShare})
        for (const LawValue& v : c.law.series(p)) {
            const int k = monthsFrom(c.first, v.from.year, v.from.month) + (v.from.day > 1 ? 1 : 0);
            if (k > 0 && k <= span)
                thresholds[static_cast<std::size_t>(k)] = true;
        }
    const auto changesAt = [&](int k, bool working) {
        const int month = c.monthAt(k).month;
        if (month == 1 || month == kMarch
            || c.rulesAt[static_cast<std::size_t>(k)] != c.rulesAt[static_cast<std::size_t>(k - 1)])
            return true;
        return working && (month == c.r.assumptions.payRaiseMonth || thresholds[static_cast<std::size_t>(k)]);
    };
    c.nextPlain.assign(static_cast<std::size_t>(span) + 1, span);
    c.nextWorking.assign(static_cast<std::size_t>(span) + 1, span);
    for (int k = span - 1; k >= 0; --k) {
        const auto at = static_cast<std::size_t>(k);
        c.nextPlain[at] = k + 1 < span && changesAt(k + 1, false) ? k + 1 : c.nextPlain[at + 1];
        c.nextWorking[at] = k + 1 < span && changesAt(k + 1, true) ? k + 1 : c.nextWorking[at + 1];
    }

    c.workEnd = 0;
    if (c.r.work.earnings > 0) {
        c.earnings.resize(static_cast<std::size_t>(span));
        Grosze e = c.r.work.earnings;
        for (int k = 0; k < span; ++k) {
            if (c.monthAt(k).month == c.r.assumptions.payRaiseMonth)
                e += percentOf(e, c.r.assumptions.payRaise);
            c.earnings[static_cast<std::size_t>(k)] = e;
        }
        c.workEnd = span;
        if (c.birth && c.r.work.untilAge > 0) {
            const Date stop = birthday(*c.birth, c.r.work.untilAge);
            c.workEnd = std::clamp(monthsFrom(c.first, stop.year, stop.month) + (stop.day > 1 ? 1 : 0), 0, span);
        }
        for (int k = 0; k < c.workEnd; ++k) {
            const auto at = static_cast<std::size_t>(k);
            c.employed.push_back(employmentPayment(c.earnings[at], c.inForce(k)));
            if (c.r.work.contractYears > 0)
                c.contracted.push_back(contractServicePayment(c.earnings[at], c.inForce(k)));
        }
    }
}

void prepareServing(Context& c)
{
    const std::size_t n = c.served.size();
    c.servingNet.resize(n);
    c.yearTaxable.resize(n);
    c.yearAdvances.resize(n);
    c.advance.resize(n);
    c.servingNetSum.assign(n + 1, 0);
    c.servingValueSum.assign(n + 1, 0);
    // The year's months before the first are taken as paid like the first.
    YearTax year;
    {
        const Grosze gross = c.served.front().gross();
        const YearRules& rules = rulesOnDay(c.law, c.first);
        for (int m = 1; m < c.first.month; ++m) {
            const PayAdvance a = payTaxAdvance(gross, year.income, rules);
            year.add(a.taxable, a.advance);
        }
    }
    for (std::size_t k = 0; k < n; ++k) {
        const Serving& s = c.served[k];
        if (s.month.month == 1 && k > 0) {
            c.servedYear.push_back(year);
            year = {};
        }
        const YearRules& rules = c.inForce(static_cast<int>(k));
        const Grosze gross = s.gross();
        c.advance[k] = payTaxAdvance(gross, year.income, rules);
        c.yearTaxable[k] = year.income;
        c.yearAdvances[k] = year.advances;
        c.servingNet[k] = gross - percentOf(gross, rules.healthRate) - c.advance[k].advance;
        year.add(c.advance[k].taxable, c.advance[k].advance);
        c.servingNetSum[k + 1] = c.servingNetSum[k] + c.servingNet[k];
        c.servingValueSum[k + 1] = c.servingValueSum[k] + Wide{c.servingNet[k]} * c.weights.weight(static_cast<int>(k));
    }
    if (c.served.back().month.month == kDecember)
        c.servedYear.push_back(year);

    // The awards: for the year before the plan's first (its pay taken as
    // today's), and for each year served to its December.
    const Grosze todayPay = c.r.inputs.pay + c.r.inputs.raise;
    const auto paidIn = [&](int served) { return monthsFrom(c.first, served + 1, kAwardMonth); };
    const auto rulesFor = [&](int k) -> const YearRules& {
        return k >= 0 && k < c.span() ? c.inForce(k) : rulesOnDay(c.law, c.first);
    };
    const int before = paidIn(c.first.year - 1);
    c.awards.push_back(awardOf(c.first.year - 1, kMonthsPerYear * todayPay, before, rulesFor(before)));
    Grosze received = (c.first.month - 1) * todayPay;
    int servedMonths = c.first.month - 1;
    for (const Serving& s : c.served) {
        received += s.pay;
        ++servedMonths;
        if (s.month.month == kDecember) {
            const int k = paidIn(s.month.year);
            if (servedMonths >= rulesFor(k).servicePay.awardFromMonths)
                c.awards.push_back(awardOf(s.month.year, received, k, rulesFor(k)));
            received = 0;
            servedMonths = 0;
        }
    }
    for (std::size_t y = 0; y < c.servedYear.size(); ++y)
        if (const Award* a = c.awardPaidIn(c.firstYear + static_cast<int>(y)))
            c.servedYear[y].add(a->taxable, a->advance);
}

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
    const Grosze cut = working && !contract && gross > 0 ? earningsCut(c.law, c.monthAt(k), gross, earned).reduction
                                                         : 0;
    Grosze net = gross > 0 ? payment(gross - cut, c.inForce(k), true).net : 0;
    if (earned > 0)
        net += (contract ? c.contracted : c.employed)[at].net;
    return net;
}

// The money of leaving at the end of month `i` from the first month to the
// last counted: the figures of `o` already known (the pension granted, the
// severance), the sums and the value filled in.
void reckon(const Context& c, std::size_t i, LeavingOption& o, std::vector<Grosze>* byMonth)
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
    for (std::size_t y = 0; c.firstYear + static_cast<int>(y) < year; ++y)
        settle(c, c.firstYear + static_cast<int>(y), c.servedYear[y], f, o);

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
    for (int k = leaving + 1; k < c.counted;) {
        const Date m = c.monthAt(k);
        if (m.year != taxYear) {
            settle(c, taxYear, t, f, o);
            t = {};
            taxYear = m.year;
            if (taxYear == year + 1 && december)
                if (const Award* a = c.awardPaidIn(taxYear))
                    t.add(a->taxable, a->advance);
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
            cut = earningsCut(c.law, m, gross, earned).reduction;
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
    settle(c, taxYear, t, f, o);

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
    const Law& law = r.law ? *r.law : Law::builtIn();
    checkLimits(r, law);
    // Today's estimate first: it refuses the inputs beyond money_range.h's
    // bounds before any month is reckoned from them.
    const Estimate now = estimateToday(r.inputs, r.entry, r.today, rulesOnDay(law, r.today));
    if (now.serviceAhead)
        throw ServiceAhead(now);

    LeavingPlan plan;
    plan.group = now.group;
    plan.entitledToday = now.main.percent.entitled;
    plan.firstMonth = firstOfNext(r.today);
    std::optional<Survival> life;
    int horizon = r.horizonMonths;
    int counted = r.windowMonths;
    if (r.life.birth) {
        life.emplace(law, *r.life.birth, r.life.sex, r.today);
        plan.lifetime = true;
        plan.lifeTableSource = life->source();
        const Date end = life->end();
        counted = std::clamp(monthsFrom(plan.firstMonth, end.year, end.month) + (end.day > 1 ? 1 : 0), 1,
                             kMostLifeMonths);
        // The age at which the law ends the service bounds the months to leave in.
        if (const auto age = serviceEndAge(law, r.today)) {
            const Date stop = birthday(*r.life.birth, age->years);
            int allowed = 0;
            while (allowed < horizon && lastDayOf(addMonths(plan.firstMonth, allowed)) < stop)
                ++allowed;
            if (allowed == 0)
                throw InputError("służba kończy się z mocy prawa w wieku " + std::to_string(age->years) + " lat ("
                                 + polishText(stop) + "), przed końcem najbliższego miesiąca");
            if (allowed < horizon) {
                horizon = allowed;
                plan.latestLeaving = lastDayOf(addMonths(plan.firstMonth, allowed - 1));
            }
        }
    }
    // What staying on in the horizon's last month earns needs the month after it served.
    const int reckoned = horizon;
    const int span = std::max(counted, reckoned + 1);
    plan.windowEnd = lastDayOf(addMonths(plan.firstMonth, counted - 1));

    Context c(
        law, r, plan.firstMonth,
        MonthWeights(plan.firstMonth, span, life ? &*life : nullptr, r.assumptions.inflation, r.assumptions.realRate),
        counted);
    c.served = servingMonths(law, r, reckoned + 1);
    // Through the day after the last month: the last option's pension starts then.
    const YearAmounts amounts(law, plan.firstMonth, addMonths(plan.firstMonth, span + 1), r.assumptions);
    prepareMonths(c, amounts);
    prepareServing(c);

    std::vector<LeavingOption> options;
    options.reserve(static_cast<std::size_t>(reckoned));
    for (std::size_t i = 0; i < static_cast<std::size_t>(reckoned); ++i) {
        const Serving& s = c.served[i];
        const YearRules& year = c.inForce(static_cast<int>(i));
        const ServicePayRules& pay = year.servicePay;
        LeavingOption o;
        o.lastDay = lastDayOf(s.month);
        o.serviceMonths = s.serviceMonths;
        o.pay = s.pay;
        o.allowance = s.allowance;
        o.longService = s.longService;

        // Leaving at its end: the severance and the leave equivalent come with the month's pay.
        o.severance = severanceFor(s.serviceMonths, s.pay, pay);
        o.leaveEquivalent = divideHalfUp(s.pay * r.leaveDays, pay.leaveDayDivisor);
        const Grosze gross = s.gross();
        const Grosze leavingGross = gross + o.severance + o.leaveEquivalent;
        const PayAdvance leavingAdvance = payTaxAdvance(leavingGross, c.yearTaxable[i], year);
        o.leavingNet = leavingGross - percentOf(leavingGross, year.healthRate) - leavingAdvance.advance
            - c.servingNet[i];
        o.leavingTaxable = leavingAdvance.taxable - c.advance[i].taxable;
        o.leavingAdvance = leavingAdvance.advance - c.advance[i].advance;

        const Date start = firstOfNext(o.lastDay);
        const YearRules& grantYear = c.inForce(static_cast<int>(i) + 1);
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
            // Art. 117: a year of the pay instead of the pension, after its service.
            if (pay.art117FromMonths > 0 && s.serviceMonths >= pay.art117FromMonths && pay.art117Months > 0) {
                o.art117 = true;
                o.art117Gross = s.pay;
                o.art117Net = s.pay - percentOf(s.pay, grantYear.healthRate)
                    - payTaxAdvance(s.pay, 0, grantYear).advance;
                o.art117Gain = pay.art117Months * (o.art117Net - o.firstPension.net);
            }
        }
        reckon(c, i, o, nullptr);
        options.push_back(o);
    }

    plan.options = std::move(options);
    const std::size_t count = plan.options.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!plan.options[i].entitled)
            continue;
        if (!plan.firstPossible)
            plan.firstPossible = i;
        if (!plan.best || plan.options[i].value > plan.options[*plan.best].value)
            plan.best = i;
    }
    if (!plan.firstPossible)
        return plan;
    // The best of each year; the horizon's last month is never named: a
    // longer horizon may hold a better one.
    for (std::size_t i = *plan.firstPossible; i < count;) {
        std::size_t best = i;
        std::size_t j = i;
        for (; j < count && plan.options[j].lastDay.year == plan.options[i].lastDay.year; ++j)
            if (plan.options[j].entitled && plan.options[j].value > plan.options[best].value)
                best = j;
        if (best + 1 < count)
            plan.bestOfYears.push_back(best);
        i = j;
    }
    if (r.work.earnings > 0 && *plan.best + 1 < count)
        plan.recommended = plan.best;

    // Against the earliest: the pension gained and the break-even.
    const std::size_t earliest = *plan.firstPossible;
    const auto series = [&](std::size_t i) {
        std::vector<Grosze> months(static_cast<std::size_t>(c.span()), 0);
        LeavingOption copy = plan.options[i];
        copy.pensionNet = copy.awardsNet = copy.settlements = copy.earningsNet = copy.earningsCuts = 0;
        reckon(c, i, copy, &months);
        return months;
    };
    const std::vector<Grosze> first = series(earliest);
    plan.cumulativeOf = plan.recommended ? plan.recommended
        : !plan.bestOfYears.empty()      ? std::optional<std::size_t>(plan.bestOfYears.back())
                                         : plan.best;
    for (std::size_t i = earliest; i < count; ++i) {
        LeavingOption& o = plan.options[i];
        if (!o.entitled)
            continue;
        o.pensionGainNet = o.firstPension.net - plan.options[earliest].firstPension.net;
        const bool charted = plan.cumulativeOf == i;
        if (i == earliest || !(r.everyBreakEven || charted))
            continue;
        breakEven(c, i, series(i), first, o, charted ? &plan.cumulative : nullptr);
    }
    return plan;
}

}  // namespace current_rules
