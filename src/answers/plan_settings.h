#pragma once
// The leaving planner's settings as a user types them, in the tool's options
// or the page's fields: read by one set of rules, with messages naming the
// setting as the user knows it.

#include "answers/leaving_plan.h"
#include "calc/separators.h"

#include <optional>
#include <string>
#include <string_view>

namespace answers {

struct PlanSettingTexts {
    std::optional<std::string> horizon, window, leave, basicPay, payRaise, indexation;
    bool any() const { return horizon || window || leave || basicPay || payRaise || indexation; }
};

struct PlanSettingNames {
    std::string_view horizon, window, leave, basicPay, payRaise, indexation;
};

// Throws current_rules::InputError naming the setting. An empty text is
// the default, as a setting not given.
// The defaults are those of `law`.
PlanSettings readPlanSettings(const PlanSettingTexts& texts, const calc::Separators& separators,
                              const PlanSettingNames& names, const current_rules::Law& law);

}  // namespace answers
