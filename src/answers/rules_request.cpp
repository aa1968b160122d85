#include "answers/rules_request.h"

#include "answers/today_inputs.h"

#include <chrono>

namespace answers {

current_rules::Date systemToday()
{
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    return {static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
            static_cast<int>(static_cast<unsigned>(day.day()))};
}

std::string knownYearsText(const current_rules::Law& law)
{
    std::string known;
    for (const auto& row : law.knownYears())
        known += (known.empty() ? "" : ", ") + std::to_string(row.year);
    return known;
}

RulesRequest rulesRequest(const current_rules::Law& law, std::optional<int> year, const current_rules::Date& today)
{
    RulesRequest request;
    request.law = &law;
    request.today = today;
    request.rules = year ? law.rulesForYear(*year) : &law.knownYears().back();
    if (!request.rules)
        throw current_rules::InputError("nieznany rok przepisów " + std::to_string(*year)
                                        + " (znane: " + knownYearsText(law) + ")");
    if (request.rules == &law.knownYears().back())
        request.planLaw = {&law, [](const current_rules::Law*) {}};
    else
        request.planLaw = std::make_shared<const current_rules::Law>(
            law.until({request.rules->year, current_rules::kMonthsPerYear, 31}));
    return request;
}

current_rules::Estimate estimateFor(const Assignments& entries, const calc::Separators& separators,
                                    const RulesRequest& request, const current_rules::Date& entry)
{
    return current_rules::estimateToday(readInputs(entries, separators), entry, request.today, *request.rules);
}

}  // namespace answers
