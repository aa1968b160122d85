#include "service_pay.h"

#include "date.h"
#include "net.h"

#include <algorithm>

namespace current_rules {

namespace {
constexpr int kYear = kMonthsPerYear;
}  // namespace

Grosze allowanceFor(int months, const ServicePayRules& rules)
{
    if (months >= rules.higherAllowanceFromMonths)
        return rules.higherAllowance;
    return months >= rules.allowanceFromMonths ? rules.allowance : 0;
}

BasisPoints longServiceShare(int months, const ServicePayRules& rules)
{
    if (months < rules.longServiceFromMonths)
        return 0;
    // The first share covers the year begun on reaching the service (the
    // 16th); each further year begun after it adds a step, so the cap comes
    // after 25 years, as art. 120d ust. 2 says ("15% po 25 latach służby").
    const int further = (months - rules.longServiceFromMonths) / kYear;
    return std::min(rules.longServiceCap, rules.longServiceFirst + further * rules.longServiceStep);
}

Grosze severanceFor(int months, Grosze monthlyPay, const ServicePayRules& rules)
{
    int years = months / kYear;
    if (months % kYear > rules.severanceRoundUpAbove)
        ++years;
    const BasisPoints share = std::min<BasisPoints>(
        rules.severanceMostMonths * kWholePercent,
        rules.severanceMonths * kWholePercent + std::max(0, years - rules.severanceFreeYears) * rules.severanceStep);
    return percentOf(monthlyPay, share);
}

PayAdvance payTaxAdvance(Grosze monthGross, Grosze yearTaxableBefore, const YearRules& year)
{
    PayAdvance a;
    a.taxable = roundToZloty(std::max<Grosze>(0, monthGross - year.servicePay.payCosts));
    const Grosze due = scaleTax(yearTaxableBefore + a.taxable, year) - scaleTax(yearTaxableBefore, year);
    a.advance = std::max<Grosze>(0, roundToZloty(due - year.monthlyTaxReduction));
    return a;
}

}  // namespace current_rules
