#pragma once
// One question as every front end asks it, and the one dispatch that
// answers it: the tool's options and the page's JSON both become a Request;
// each prints the Answer its own way.

#include "answers/answer_runs.h"
#include "answers/leaving_plan.h"
#include "answers/rules_request.h"

#include <optional>
#include <string>

namespace answers {

enum class AnswerKind { Click, Details, Projection, Plan };

struct Request {
    AnswerKind kind = AnswerKind::Click;
    Assignments entries;
    calc::Separators separators;
    std::optional<RulesRequest> rules;  // today's rules beside the 2008 calculation; the planner's
    std::optional<PlanSettings> plan;   // with AnswerKind::Plan
};

struct Answer {
    std::optional<ClickRun> click;            // Click and Details
    std::optional<ProjectionRun> projection;  // Projection
    std::optional<PlanAnswer> plan;           // Plan, when planned
    std::optional<std::string> planRefused;   // Plan, when not: why, in Polish
};

// The planner needs `rules` with a date of entry and `plan`.
Answer answer(const Request& request);

}  // namespace answers
