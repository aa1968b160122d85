#pragma once
// One click on a fresh window, with the outcome as the tool reports it.

#include "calc/calculate.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cli {

struct ClickOutcome {
    calc::WindowTexts window;
    std::optional<std::string> error;  // as the error display shows it
    bool calculated = false;           // all six boxes were written
    calc::PensionSteps steps;          // every intermediate, when calculated
};

using Assignments = std::vector<std::pair<calc::EntryField, std::string>>;

ClickOutcome clickFreshWindow(const Assignments& entries, const calc::Separators& separators);

}  // namespace cli
