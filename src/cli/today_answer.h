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
    const today::YearRules* rules = nullptr;
    std::optional<today::Estimate> estimate;  // one click
    std::vector<TodayProjectionRow> rows;     // --projekcja
    std::optional<std::string> refused;       // an entry the reference refuses too: no estimate
};

// Throws CLI::ValidationError with the Polish reason when the entries cannot
// be used by today's rules; a text the reference refuses as well is kept in
// `refused`, so the reference's answer stands with its own error.
TodayAnswer answerToday(const Assignments& entries, const calc::Separators& separators, const TodayRequest& request,
                        bool projection);

// Why no estimate is shown beside the reference's answer, or nothing.
std::optional<std::string> todayWithheld(const TodayAnswer& answer, bool referenceFailed);

// Text, or for --projekcja --json one more JSON line.
void printTodayAnswer(std::ostream& out, const TodayAnswer& answer, bool json, bool details,
                      const calc::Separators& separators);
// The "przepisy" object added to a click's JSON; with `withheld`, only why.
nlohmann::ordered_json todayAnswerJson(const TodayAnswer& answer, bool details, const calc::Separators& separators,
                                       const std::optional<std::string>& withheld);

}  // namespace cli
