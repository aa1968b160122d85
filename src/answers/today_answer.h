#pragma once
// Today's part of one run: computed before anything is printed, shown after
// the reference figures; entries today's rules cannot use leave the
// reference's answer standing with the refusal beside it, as a batch row does.

#include "answers/report.h"
#include "answers/rules_request.h"
#include "answers/today_projection.h"

#include <optional>
#include <string>
#include <vector>

namespace answers {

struct TodayAnswer {
    const current_rules::Law* law = nullptr;
    const current_rules::YearRules* rules = nullptr;
    std::optional<current_rules::Estimate> estimate;  // one click
    std::vector<TodayProjectionRow> rows;             // a projection
    std::optional<std::string> refused;               // why there is no estimate
};

// An entry today's rules cannot use, or one the reference refuses as well,
// is kept in `refused` with its Polish message.
TodayAnswer answerToday(const Assignments& entries, const calc::Separators& separators, const RulesRequest& request,
                        bool projection);

// Why no estimate is shown beside the reference's answer, or nothing.
std::optional<std::string> todayWithheld(const TodayAnswer& answer, bool referenceFailed);

// Where the reference's click and today's estimate disagree on the right to
// a pension or on the percentage, each in words saying which holds today.
std::vector<std::string> disagreements(const TodayAnswer& answer, const ClickOutcome& reference,
                                       const calc::Separators& separators);
// What the reference figures are, before them, with the disagreements;
// `estimated` is false when no estimate follows.
Report referenceHeadingReport(const TodayAnswer& answer, bool estimated, const std::vector<std::string>& disagreements);

// The note on the reference figures, then the estimate or its projection;
// with `details`, the estimate's breakdown.
Report todayAnswerReport(const TodayAnswer& answer, bool details, const calc::Separators& separators);

}  // namespace answers
