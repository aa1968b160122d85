#include "work_pay.h"

#include <algorithm>

namespace current_rules {
namespace {

WorkPayment paid(Grosze gross, Grosze social, const YearRules& rules)
{
    WorkPayment w;
    w.gross = gross;
    w.social = social;
    w.health = percentOf(gross - social, rules.healthRate);
    w.taxable = roundToZloty(std::max<Grosze>(0, gross - social - rules.servicePay.payCosts));
    w.advance = roundToZloty(percentOf(w.taxable, rules.taxRate));
    w.net = gross - social - w.health - w.advance;
    return w;
}

}  // namespace

WorkPayment employmentPayment(Grosze gross, const YearRules& rules)
{
    return paid(gross, percentOf(gross, rules.employeeContributions), rules);
}

WorkPayment contractServicePayment(Grosze gross, const YearRules& rules)
{
    return paid(gross, 0, rules);
}

}  // namespace current_rules
