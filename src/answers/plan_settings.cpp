#include "answers/plan_settings.h"

#include "answers/today_inputs.h"
#include "text/terminal_text.h"

#include <algorithm>

namespace answers {
namespace {

using current_rules::BasisPoints;
using current_rules::InputError;

constexpr BasisPoints kMostPayRaise = 5000;
constexpr BasisPoints kLeastIndexation = 10000;
constexpr BasisPoints kMostIndexation = 15000;
constexpr current_rules::Grosze kMostBasicPay = current_rules::zloty(1'000'000);

const std::string* given(const std::optional<std::string>& text)
{
    return text && !text->empty() ? &*text : nullptr;
}

// Decimal digits only, within [least, most].
int wholeNumber(std::string_view name, const std::string& text, int least, int most, const std::string& unit)
{
    constexpr size_t kLongest = 9;
    if (text.size() > kLongest || text.find_first_not_of("0123456789") != std::string::npos || std::stoi(text) < least
        || std::stoi(text) > most)
        throw InputError(std::string(name) + " \"" + text::forTerminal(text) + "\": liczba całkowita od "
                         + std::to_string(least) + " do " + std::to_string(most) + " " + unit);
    return std::stoi(text);
}

// Hundredths read as the window reads numbers, within [least, most].
std::int64_t hundredths(std::string_view name, const std::string& text, const calc::Separators& separators,
                        std::int64_t least, std::int64_t most, const std::string& range)
{
    std::int64_t value = 0;
    try {
        value = answers::readHundredths(text, separators, name);
    } catch (const InputError& e) {
        throw InputError(std::string(name) + ": " + e.what());
    }
    if (value < least || value > most)
        throw InputError(std::string(name) + " \"" + text::forTerminal(text) + "\": " + range);
    return value;
}

}  // namespace

PlanSettings readPlanSettings(const PlanSettingTexts& t, const calc::Separators& separators,
                              const PlanSettingNames& names, const current_rules::Law& law)
{
    PlanSettings settings;
    settings.assumptions = defaultPlanAssumptions(law);
    if (const std::string* text = given(t.horizon))
        settings.horizonMonths = wholeNumber(names.horizon, *text, 1, current_rules::kMostHorizonMonths, "miesięcy");
    if (const std::string* text = given(t.window))
        settings.windowMonths = wholeNumber(names.window, *text, settings.horizonMonths,
                                            current_rules::kMostWindowMonths, "miesięcy (nie krócej niż horyzont)");
    else
        settings.windowMonths = std::max(settings.windowMonths, settings.horizonMonths);
    if (const std::string* text = given(t.leave))
        settings.leaveDays = wholeNumber(names.leave, *text, 0, current_rules::kMostLeaveDays, "dni");
    if (const std::string* text = given(t.basicPay))
        settings.basicPay = hundredths(names.basicPay, *text, separators, 0, kMostBasicPay,
                                       "kwota od 0 do 1 000 000 zł");
    if (const std::string* text = given(t.payRaise))
        settings.assumptions.payRaise = hundredths(names.payRaise, *text, separators, 0, kMostPayRaise,
                                                   "od 0 do 50 (procent)");
    if (const std::string* text = given(t.indexation))
        settings.assumptions.indexation = hundredths(names.indexation, *text, separators, kLeastIndexation,
                                                     kMostIndexation, "od 100 do 150 (procent, np. 105,3)");
    return settings;
}

}  // namespace answers
