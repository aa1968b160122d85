#pragma once
// The leaving planner's settings in one table: each with its key (the
// page's request and fields), its option (the tool), its label (the page's
// words), its unit, its range and its default. The tool and the page read
// them by the same rules, with messages naming the setting as the user
// knows it.

#include "answers/leaving_plan.h"
#include "calc/separators.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace answers {

enum class PlanSetting {
    Horizon,
    Window,
    Leave,
    BasicPay,
    PayRaise,
    Indexation,
    Birth,
    Sex,
    Earnings,
    WorkUntil,
    Contract,
    Inflation,
    RealRate,
};
inline constexpr std::size_t kPlanSettingCount = 13;

// What a setting's number is: whole months, days or years, or hundredths
// (grosze, hundredths of a percent) read as the window reads numbers; or a
// day, or a sex.
enum class SettingUnit { Months, Days, Years, Money, Percent, Day, Sex };

struct PlanSettingInfo {
    PlanSetting setting;
    std::string_view key;       // "horyzont"
    std::string_view option;    // "--horyzont"
    std::string_view label;     // "Horyzont"
    std::string_view typeName;  // "MIESIĄCE", in the tool's help
    std::string_view help;      // what it sets, in the tool's help
    SettingUnit unit;
    std::int64_t least;  // in the unit: months, days, grosze or hundredths of a percent
    std::int64_t most;
};

std::span<const PlanSettingInfo> planSettingTable();
const PlanSettingInfo& info(PlanSetting setting);

// The settings as typed, by the table's order; absent or empty: the default.
struct PlanSettingTexts {
    std::array<std::optional<std::string>, kPlanSettingCount> texts;
    std::optional<std::string>& operator[](PlanSetting s) { return texts[static_cast<std::size_t>(s)]; }
    const std::optional<std::string>& operator[](PlanSetting s) const { return texts[static_cast<std::size_t>(s)]; }
    bool any() const;
};

// How messages name a setting: by its option (the tool) or its label (the page).
enum class SettingNames { Options, Labels };

// Throws current_rules::InputError naming the setting; the defaults are
// those of `law`.
PlanSettings readPlanSettings(const PlanSettingTexts& texts, const calc::Separators& separators, SettingNames names,
                              const current_rules::Law& law);

// A setting's default as the user would type it, in these separators ("" for
// none).
std::string defaultText(PlanSetting setting, const PlanSettings& defaults, const calc::Separators& separators);

// Its range in words: "1–240 miesięcy", "od horyzontu do 480 miesięcy".
std::string rangeText(const PlanSettingInfo& setting, const calc::Separators& separators);

}  // namespace answers
