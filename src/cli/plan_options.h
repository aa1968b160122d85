#pragma once
// The leaving planner's options: the horizon, the window of money, the
// leave, the basic pay and the assumptions a user may set instead of ours.

#include "answers/plan_settings.h"
#include "calc/separators.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

namespace cli {

struct PlanOptionTexts {
    bool asked = false;  // --kiedy
    answers::PlanSettingTexts settings;
};

void addPlanOptions(CLI::App& app, PlanOptionTexts& texts);
// Their descriptions, with the defaults of the built-in law: only for the
// help, so that a run that shows none reads no law.
void describePlanOptions(CLI::App& app);

// Throws CLI::ValidationError naming the option.
answers::PlanSettings planSettings(const PlanOptionTexts& texts, const calc::Separators& separators,
                                   const current_rules::Law& law);

}  // namespace cli
