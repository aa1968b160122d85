#pragma once
// The figures of the rules in force together from one day on: what the
// estimate, the year's totals and the planner read. They come from the law
// files, never from code (law.h builds them).

#include "date.h"
#include "money.h"

namespace current_rules {

// What serving pays beyond the pay, and what leaving brings once: the
// figures of the Police Act.
struct ServicePayRules {
    // The motivational allowance for staying (art. 120a), monthly, gross.
    int allowanceFromMonths = 0;
    Grosze allowance = 0;  // from then
    int higherAllowanceFromMonths = 0;
    Grosze higherAllowance = 0;
    // The long-service benefit (art. 120d): a share of the basic pay from
    // some years on, one step more for each begun further year, up to the cap.
    int longServiceFromMonths = 0;
    BasisPoints longServiceFirst = 0;
    BasisPoints longServiceStep = 0;
    BasisPoints longServiceCap = 0;
    // It counts into the pension's base from this pensionable service (art. 5 ust. 1c).
    int longServiceInBaseFromMonths = 0;
    // The severance (art. 115 ust. 1): months of pay, a share of a month
    // more for each full year beyond the first years, up to the most; more
    // than some months of a begun year count as a full year.
    int severanceMonths = 0;
    int severanceFreeYears = 0;
    BasisPoints severanceStep = 0;
    int severanceMostMonths = 0;
    int severanceRoundUpAbove = 0;
    // The equivalent for a day of unused leave (art. 115a): this fraction of a month's pay.
    int leaveDayDivisor = 1;
    // The employee's deductible costs on pay, monthly (art. 22 ust. 2 pkt 1 of the PIT act).
    Grosze payCosts = 0;
    // The annual award (art. 110): due for a year with at least this much service in it.
    int awardFromMonths = 0;
    // The benefit of art. 117 instead of the pension: from this service, for this many months.
    int art117FromMonths = 0;
    int art117Months = 0;
};

struct YearRules {
    int year = 0;                           // the year asked, or the year these figures took effect together
    Date from;                              // the first day all of them are in force
    BasisPoints healthRate = 0;             // health contribution, of the gross benefit
    BasisPoints taxRate = 0;                // lowest rate of the scale, used for the monthly advance
    Grosze monthlyTaxReduction = 0;         // one twelfth of the yearly tax-reducing amount
    Grosze annualThreshold = 0;             // income above it is taxed at the higher rate
    BasisPoints upperTaxRate = 0;           // on the income above the threshold
    BasisPoints indexation = 0;             // the last 1 March's, e.g. 10530 for 105,30 %
    Grosze minimumPension = 0;              // no pension is paid below it
    Grosze thirteenthPension = 0;           // paid in April
    Grosze fourteenthThreshold = 0;         // the fourteenth is paid in full up to this gross benefit
    Grosze fourteenthFloor = 0;             // a reduced fourteenth below this is not paid
    BasisPoints employeeContributions = 0;  // an employee's social insurance, of the gross earnings
    ServicePayRules servicePay;
};

}  // namespace current_rules
