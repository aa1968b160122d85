#pragma once
// A month's earnings after leaving, from gross to net: under an employment
// contract the employee's social contributions, the health contribution on
// what remains and the payer's advance on it after the costs; in the
// pensioners' contract service, as service pay (an officer pays no social
// contributions). Neither payer takes the monthly reduction: the pension
// authority does, and the annual return settles the rest.

#include "year_rules.h"

namespace current_rules {

struct WorkPayment {
    Grosze gross = 0;
    Grosze social = 0;
    Grosze health = 0;
    Grosze taxable = 0;  // the income after the contributions and the costs
    Grosze advance = 0;
    Grosze net = 0;
};

WorkPayment employmentPayment(Grosze gross, const YearRules& rules);
WorkPayment contractServicePayment(Grosze gross, const YearRules& rules);

}  // namespace current_rules
