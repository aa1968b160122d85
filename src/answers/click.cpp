#include "answers/click.h"

#include "calc/errors.h"

namespace answers {

namespace {

// Room kept for a text of a reused outcome; a longer one is given back.
constexpr size_t kKeptRoom = 4096;

// A text as `value`, with its room given back when it is long.
inline void reset(std::string& text, char value)
{
    if (text.capacity() > kKeptRoom)
        std::string().swap(text);
    if (value == 0)
        text.clear();
    else if (text.size() != 1 || text[0] != value)
        text.assign(1, value);
}

}  // namespace

std::optional<std::string> clickWindow(calc::CalcWindow& window, const calc::Separators& separators,
                                       calc::PensionSteps* steps, bool* calculated)
{
    try {
        const bool all = calc::obliczeniaClick(window, separators, steps) == calc::ClickResult::Calculated;
        if (calculated)
            *calculated = all;
    } catch (const calc::Exception& e) {
        return calc::errorDisplayText(e.Message());
    }
    return std::nullopt;
}

ClickOutcome clickFreshWindow(const Assignments& entries, const calc::Separators& separators)
{
    ClickOutcome outcome;
    clickFreshWindow(Assignments(entries), separators, outcome);
    return outcome;
}

void clickFreshWindow(Assignments&& entries, const calc::Separators& separators, ClickOutcome& outcome)
{
    for (auto& text : outcome.window.entries)
        reset(text, '0');
    for (auto& text : outcome.window.results)
        reset(text, 0);
    outcome.error.reset();
    outcome.calculated = false;
    outcome.steps = calc::PensionSteps();
    for (auto& [field, text] : entries)
        outcome.window.entry(field) = std::move(text);
    outcome.error = clickWindow(outcome.window, separators, &outcome.steps, &outcome.calculated);
}

Report windowReport(const calc::WindowTexts& window)
{
    Report report;
    for (const auto& box : calc::kResultBoxes) {
        const std::string& text = window.result(box.box);
        report.line(std::string(box.label) + ':' + (text.empty() ? "" : " " + text));
    }
    return report;
}

}  // namespace answers
