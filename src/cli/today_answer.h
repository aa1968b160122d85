#pragma once
// Today's part of one run: computed before anything is printed (so a problem
// is a usage error), shown after the reference figures.

#include "today_projection.h"
#include "today_request.h"

#include <nlohmann/json.hpp>

#include <iosfwd>
#include <optional>
#include <vector>

namespace cli {

struct TodayAnswer {
    std::optional<today::Estimate> estimate;  // one click
    std::vector<TodayProjectionRow> rows;     // --projekcja
};

// Throws CLI::ValidationError with the Polish reason when the entries cannot be used.
TodayAnswer answerToday(const Assignments& entries, const calc::Separators& separators, const TodayRequest& request,
                        bool projection);

// Text, or for --projekcja --json one more JSON line.
void printTodayAnswer(std::ostream& out, const TodayAnswer& answer, bool json, bool details,
                      const calc::Separators& separators);
// The "przepisy" object added to a click's JSON.
nlohmann::ordered_json todayAnswerJson(const TodayAnswer& answer, bool details, const calc::Separators& separators);

}  // namespace cli
