#include "click.h"

#include "calc/errors.h"

namespace cli {

ClickOutcome clickFreshWindow(const Assignments& entries, const calc::Separators& separators)
{
    ClickOutcome outcome;
    for (const auto& [field, text] : entries)
        outcome.window.entry(field) = text;
    try {
        outcome.calculated = calc::obliczeniaClick(outcome.window, separators, &outcome.steps)
            == calc::ClickResult::Calculated;
    } catch (const calc::Exception& e) {
        outcome.error = calc::errorDisplayText(e.Message());
    }
    return outcome;
}

}  // namespace cli
