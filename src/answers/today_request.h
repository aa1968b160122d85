#pragma once
// Today's estimate asked for: which year's rules, the date of entry into
// service and today's date.

#include "answers/click.h"
#include "calc/separators.h"
#include "calc/today/estimate.h"

#include <optional>

namespace answers {

struct TodayRequest {
    const today::YearRules* rules = nullptr;
    std::optional<today::Date> entry;  // may be absent in a CSV batch with a "przyjety" column
    today::Date today;
};

// The estimate for the entries typed; throws today::InputError.
today::Estimate estimateFor(const Assignments& entries, const calc::Separators& separators, const TodayRequest& request,
                            const today::Date& entry);

}  // namespace answers
