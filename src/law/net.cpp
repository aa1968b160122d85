#include "net.h"

#include "date.h"

#include <algorithm>

namespace current_rules {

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
