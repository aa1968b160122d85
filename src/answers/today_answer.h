#pragma once
// Today's part of one run: computed before anything is printed (so a problem
// is a usage error), shown after the reference figures.

#include "answers/report.h"
#include "answers/today_projection.h"
#include "answers/today_request.h"

#include <optional>
#include <string>
#include <vector>

namespace answers {

struct TodayAnswer {
    const today::YearRules* rules = nullptr;
    std::optional<today::Estimate> estimate;  // one click
    std::vector<TodayProjectionRow> rows;     // a projection
    std::optional<std::string> refused;       // an entry the reference refuses too: no estimate
};

// Throws today::InputError when the entries cannot be used by today's rules
// (unusableText gives its Polish message); a text the reference refuses as
// well is kept in `refused`, so the reference's answer stands with its own error.
TodayAnswer answerToday(const Assignments& entries, const calc::Separators& separators, const TodayRequest& request,
                        bool projection);
std::string unusableText(const TodayRequest& request, const today::InputError& e);

// Why no estimate is shown beside the reference's answer, or nothing.
std::optional<std::string> todayWithheld(const TodayAnswer& answer, bool referenceFailed);

// The note on the reference figures, then the estimate or its projection;
// with `details`, the estimate's breakdown.
Report todayAnswerReport(const TodayAnswer& answer, bool details, const calc::Separators& separators);

}  // namespace answers
