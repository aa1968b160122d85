#pragma once
// Today's estimate asked for: the law (built in, or with a user's file on
// top), which year's figures, the date of entry into service and today's
// date. Every front end resolves these here, once a request.

#include "answers/click.h"
#include "calc/separators.h"
#include "law/estimate.h"
#include "law/law.h"

#include <memory>
#include <optional>
#include <string>

namespace answers {

struct RulesRequest {
    const current_rules::Law* law = nullptr;
    const current_rules::YearRules* rules = nullptr;  // the year asked, in `law`
    // What the planner plans the months ahead by: `law` as it stood at the
    // end of the year asked (all of it for the newest year).
    std::shared_ptr<const current_rules::Law> planLaw;
    std::optional<current_rules::Date> entry;  // may be absent in a CSV batch with a "przyjety" column
    current_rules::Date today;
};

// The system's date (UTC).
current_rules::Date systemToday();

// "2025, 2026"
std::string knownYearsText(const current_rules::Law& law);

// The request for the year asked (the newest known when none is) under
// `law`; throws current_rules::InputError for a year the law does not know.
RulesRequest rulesRequest(const current_rules::Law& law, std::optional<int> year, const current_rules::Date& today);

// The estimate for the entries typed; throws current_rules::InputError.
current_rules::Estimate estimateFor(const Assignments& entries, const calc::Separators& separators,
                                    const RulesRequest& request, const current_rules::Date& entry);

}  // namespace answers
