#include "net.h"

#include <algorithm>

namespace today {
namespace {

constexpr int kMonthsPerYear = 12;

}  // namespace

Payment payment(Grosze gross, const YearRules& rules, bool withReduction)
{
    Payment p;
    p.gross = gross;
    p.health = percentOf(gross, rules.healthRate);
    p.taxBase = roundToZloty(gross);
    p.taxUnrounded = percentOf(p.taxBase, rules.taxRate) - (withReduction ? rules.monthlyTaxReduction : 0);
    p.tax = std::max<Grosze>(0, roundToZloty(p.taxUnrounded));
    p.net = gross - p.health - p.tax;
    return p;
}

Grosze fourteenthGross(Grosze monthlyGross, const YearRules& rules)
{
    const Grosze reduced = rules.thirteenthPension - std::max<Grosze>(0, monthlyGross - rules.fourteenthThreshold);
    return reduced < rules.fourteenthFloor ? 0 : reduced;
}

YearTotals yearTotals(Grosze monthlyGross, const YearRules& rules)
{
    YearTotals y;
    y.monthly = payment(monthlyGross, rules, true);
    y.thirteenth = payment(rules.thirteenthPension, rules, false);
    if (const Grosze fourteenth = fourteenthGross(monthlyGross, rules); fourteenth > 0)
        y.fourteenth = payment(fourteenth, rules, false);

    y.grossTotal = kMonthsPerYear * y.monthly.gross + y.thirteenth.gross + (y.fourteenth ? y.fourteenth->gross : 0);
    y.netTotal = kMonthsPerYear * y.monthly.net + y.thirteenth.net + (y.fourteenth ? y.fourteenth->net : 0);
    y.advancesTotal = kMonthsPerYear * y.monthly.tax + y.thirteenth.tax + (y.fourteenth ? y.fourteenth->tax : 0);

    const Grosze income = roundToZloty(y.grossTotal);
    const Grosze yearlyReduction = kMonthsPerYear * rules.monthlyTaxReduction;
    const Grosze lower = std::min(income, rules.annualThreshold);
    const Grosze upper = std::max<Grosze>(0, income - rules.annualThreshold);
    y.annualTaxDue = std::max<Grosze>(
        0, roundToZloty(percentOf(lower, rules.taxRate) - yearlyReduction + percentOf(upper, rules.upperTaxRate)));
    if (income > rules.annualThreshold)
        y.topUp = std::max<Grosze>(0, y.annualTaxDue - y.advancesTotal);
    return y;
}

}  // namespace today
