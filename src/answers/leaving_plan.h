#pragma once
// "Kiedy odejść?": the leaving planner as an answer: what it assumed (each
// assumption with its source), the months one may leave in, the first
// possible and the best, what changes from month to month, and its report.

#include "answers/report.h"
#include "answers/rules_request.h"
#include "law/plan.h"

#include <string>
#include <vector>

namespace answers {

// What the user may set; the rest comes from the window's fields.
struct PlanSettings {
    int horizonMonths = 60;
    int windowMonths = 120;
    int leaveDays = 0;
    current_rules::Grosze basicPay = 0;
    current_rules::PlanAssumptions assumptions;  // defaultPlanAssumptions() unless set
};

// The newest pay raise and indexation of `law`, for the years not yet published.
current_rules::PlanAssumptions defaultPlanAssumptions(const current_rules::Law& law);

// An assumption as stated to the user: its key, what it is, its value and
// where the value comes from.
struct StatedAssumption {
    std::string key;
    std::string label;
    std::string value;
    std::string source;
};

struct PlanAnswer {
    const current_rules::YearRules* rules = nullptr;  // the year asked, for the title
    current_rules::PlanRequest request;
    current_rules::LeavingPlan plan;
    std::vector<StatedAssumption> assumptions;
};

// Throws current_rules::InputError like estimateFor. The months ahead are
// planned by `rules.planLaw`.
PlanAnswer answerPlan(const Assignments& entries, const calc::Separators& separators, const RulesRequest& rules,
                      const current_rules::Date& entry, const PlanSettings& settings);
// The same for entries already read.
PlanAnswer answerPlan(const current_rules::Inputs& inputs, const calc::Separators& separators,
                      const RulesRequest& rules, const current_rules::Date& entry, const PlanSettings& settings);

// What leaving in option `i` brings that the month before did not, in words.
std::vector<std::string> planChanges(const current_rules::LeavingPlan& plan, std::size_t i,
                                     const calc::Separators& separators);

// The answer in a sentence: the month with the most money and its gain over
// the earliest, or that the horizon has no month with the right.
std::string planHeadline(const current_rules::LeavingPlan& plan, const calc::Separators& separators);

Report planReport(const PlanAnswer& answer, const calc::Separators& separators);

}  // namespace answers
