#pragma once
// One click on a fresh window, with the outcome as the tool reports it.

#include "answers/report.h"
#include "calc/calculate.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace answers {

struct ClickOutcome {
    calc::WindowTexts window;
    std::optional<std::string> error;  // as the error display shows it
    bool calculated = false;           // all six boxes were written
    calc::PensionSteps steps;          // every intermediate, when calculated
};

using Assignments = std::vector<std::pair<calc::EntryField, std::string>>;

// One click on `window`: the error as the error display shows it, if any.
std::optional<std::string> clickWindow(calc::CalcWindow& window, const calc::Separators& separators,
                                       calc::PensionSteps* steps = nullptr, bool* calculated = nullptr);

ClickOutcome clickFreshWindow(const Assignments& entries, const calc::Separators& separators);
// The same click into `outcome`, first made as a fresh one: a batch reuses one
// outcome and so the room of its texts. The entry texts are moved into it.
void clickFreshWindow(Assignments&& entries, const calc::Separators& separators, ClickOutcome& outcome);

// "label: text" per result box, in window order.
Report windowReport(const calc::WindowTexts& window);

// What a batch reuses from one record to the next.
struct ClickBuffers {
    Assignments entries;
    ClickOutcome outcome;
};

}  // namespace answers
