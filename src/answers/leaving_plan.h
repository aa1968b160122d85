#pragma once
// "Kiedy odejść?": the leaving planner as an answer: what it assumed (each
// assumption with its source), the months one may leave in, the first
// possible and the best, what changes from month to month, and its report.

#include "answers/report.h"
#include "answers/rules_request.h"
#include "law/plan.h"

#include <optional>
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
    current_rules::LifeRequest life;
    current_rules::WorkRequest work;  // untilAge: the law's assumption unless set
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
    // With earnings after leaving given: the same plan without them, side by side.
    std::optional<current_rules::LeavingPlan> withoutEarnings;
    std::vector<StatedAssumption> assumptions;
};

// Throws current_rules::InputError like estimateFor. The months ahead are
// planned by `rules.planLaw`.
PlanAnswer answerPlan(const Assignments& entries, const calc::Separators& separators, const RulesRequest& rules,
                      const current_rules::Date& entry, const PlanSettings& settings);
// The same for entries already read; a batch's row asks only the
// recommended month's break-even and no plan without the earnings.
PlanAnswer answerPlan(const current_rules::Inputs& inputs, const calc::Separators& separators,
                      const RulesRequest& rules, const current_rules::Date& entry, const PlanSettings& settings,
                      bool everyBreakEven = true);

// What leaving in option `i` brings that the month before did not, in words.
std::vector<std::string> planChanges(const current_rules::LeavingPlan& plan, std::size_t i,
                                     const calc::Separators& separators);

// The answer in a sentence with its reason: with earnings after leaving the
// month of the highest lifetime value; without them what a further month of
// service earns over leaving (money alone never says go) and the best month
// to go in the nearest years; or that the horizon has no month with the right.
std::string planHeadline(const PlanAnswer& answer, const calc::Separators& separators);
// Why the recommended month (with earnings), in words; empty without one.
std::vector<std::string> planWhy(const PlanAnswer& answer, const calc::Separators& separators);
// The best month to go in each year, as a sentence ("" when none).
std::string planYearsText(const current_rules::LeavingPlan& plan);
// Art. 117 where it applies in the horizon: its first month and what a year
// of it brings instead of the pension ("" when it does not apply).
std::string planArt117Text(const current_rules::LeavingPlan& plan, const calc::Separators& separators);
// A break-even in words: "od razu", "w wieku 61 lat 3 mies.", "nigdy (do końca tablicy)".
std::string breakEvenText(const current_rules::LeavingOption& option, bool lifetime);

Report planReport(const PlanAnswer& answer, const calc::Separators& separators);

}  // namespace answers
