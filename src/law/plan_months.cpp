#include "plan_months.h"

#include "service_pay.h"

#include <algorithm>

namespace current_rules::planning {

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
            c.cutRules.push_back(earningsCutRules(c.law, c.monthAt(k)));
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
    c.servedSettledSum.assign(c.servedYear.size() + 1, 0);
    c.servedSettledValue.assign(c.servedYear.size() + 1, 0);
    for (std::size_t y = 0; y < c.servedYear.size(); ++y) {
        const int served = c.firstYear + static_cast<int>(y);
        const Grosze result = settled(c.servedYear[y], c.atYearEnd(served));
        const int k = monthsFrom(c.first, served + 1, result < 0 ? kTopUpMonth : kRefundMonth);
        const bool counted = k < c.counted;
        c.servedSettledSum[y + 1] = c.servedSettledSum[y] + (counted ? result : 0);
        c.servedSettledValue[y + 1] = c.servedSettledValue[y]
            + (counted ? Wide{result} * c.weights.weightOf(k, k + 1) : 0);
    }
}

}  // namespace current_rules::planning
