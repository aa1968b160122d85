#include "net.h"

#include "date.h"

#include <algorithm>

namespace current_rules {

Payment payment(Grosze gross, const YearRules& rules, bool withReduction)
{
    Payment p;
    p.gross = gross;
    p.health = percentOf(gross, rules.healthRate);
    p.taxBase = roundToZloty(gross);
    p.taxUnrounded = percentOf(p.taxBase, rules.taxRate) - (withReduction ? rules.monthlyTaxReduction : 0);
    p.tax = std::max<Grosze>(0, roundToZloty(p.taxUnrounded));
    p.monthTax = p.tax;
    p.net = gross - p.health - p.tax;
    return p;
}

Payment extraPayment(Grosze gross, const Payment& monthly, const YearRules& rules)
{
    const Payment month = payment(monthly.gross + gross, rules, true);
    Payment p;
    p.gross = gross;
    p.health = percentOf(gross, rules.healthRate);
    p.taxBase = month.taxBase;
    p.taxUnrounded = month.taxUnrounded;
    p.monthTax = month.tax;
    p.tax = std::max<Grosze>(0, month.tax - monthly.tax);
    p.net = gross - p.health - p.tax;
    return p;
}

Grosze fourteenthGross(Grosze monthlyGross, const YearRules& rules)
{
    const Grosze reduced = rules.thirteenthPension - std::max<Grosze>(0, monthlyGross - rules.fourteenthThreshold);
    return reduced < rules.fourteenthFloor ? 0 : reduced;
}

Grosze scaleTax(Grosze income, const YearRules& rules)
{
    const Grosze lower = std::min(income, rules.annualThreshold);
    const Grosze upper = std::max<Grosze>(0, income - rules.annualThreshold);
    // A plan's year may hold decades of indexed pension: the product in 128 bits.
    return percentOfLarge(lower, rules.taxRate) + percentOfLarge(upper, rules.upperTaxRate);
}

Grosze annualTax(Grosze income, const YearRules& rules)
{
    const Grosze yearlyReduction = kMonthsPerYear * rules.monthlyTaxReduction;
    return std::max<Grosze>(0, roundToZloty(scaleTax(income, rules) - yearlyReduction));
}

YearTotals yearTotals(Grosze monthlyGross, const YearRules& rules)
{
    YearTotals y;
    y.monthly = payment(monthlyGross, rules, true);
    y.thirteenth = extraPayment(rules.thirteenthPension, y.monthly, rules);
    if (const Grosze fourteenth = fourteenthGross(monthlyGross, rules); fourteenth > 0)
        y.fourteenth = extraPayment(fourteenth, y.monthly, rules);

    y.grossTotal = kMonthsPerYear * y.monthly.gross + y.thirteenth.gross + (y.fourteenth ? y.fourteenth->gross : 0);
    y.paidOut = kMonthsPerYear * y.monthly.net + y.thirteenth.net + (y.fourteenth ? y.fourteenth->net : 0);
    y.advancesTotal = kMonthsPerYear * y.monthly.tax + y.thirteenth.tax + (y.fourteenth ? y.fourteenth->tax : 0);
    y.taxableIncome = roundToZloty(y.grossTotal);
    y.annualTaxDue = annualTax(y.taxableIncome, rules);
    y.settlement = y.annualTaxDue - y.advancesTotal;
    y.netTotal = y.paidOut - y.settlement;
    return y;
}

}  // namespace current_rules
