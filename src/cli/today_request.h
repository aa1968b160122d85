#pragma once
// --przepisy YEAR --przyjety DATE: which year's rules, the date of entry
// into service and today's date, checked before anything is printed.

#include "calc/separators.h"
#include "calc/today/estimate.h"
#include "click.h"

#include <optional>
#include <string>

namespace cli {

struct TodayRequest {
    const today::YearRules* rules = nullptr;
    std::optional<today::Date> entry;  // may be absent in a CSV batch with a "przyjety" column
    today::Date today;
};

// The system's date (UTC).
today::Date systemToday();

// Throws CLI::ValidationError with a Polish message for a year that is not
// decimal digits or not known, a missing, malformed or impossible date, or
// --przyjety without --przepisy.
std::optional<TodayRequest> todayRequest(const std::optional<std::string>& year,
                                         const std::optional<std::string>& entryText, bool dateMayComeFromInput,
                                         const today::Date& todayDate);

// The date of a "YYYY-MM-DD" text; throws today::InputError.
today::Date entryDate(const std::string& text, const today::Date& todayDate);

// The estimate for the entries typed; throws today::InputError.
today::Estimate estimateFor(const Assignments& entries, const calc::Separators& separators, const TodayRequest& request,
                            const today::Date& entry);

}  // namespace cli
