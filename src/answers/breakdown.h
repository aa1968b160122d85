#pragma once
// Every intermediate of a calculation, described in Polish, written by the
// same number text rule as the results.

#include "answers/report.h"
#include "calc/pension_rules.h"
#include "calc/separators.h"

#include <string>
#include <string_view>
#include <vector>

namespace answers {

struct BreakdownItem {
    std::string_view key;
    std::string description;
    std::string value;
};

std::vector<BreakdownItem> breakdown(const calc::PensionSteps& steps, const calc::Separators& separators);

// The shortest text of a limit or rate, with '.' for the decimal point: "2.6", "75".
std::string plainNumber(double value);

// "Szczegóły obliczenia:" and a row per item.
Report breakdownReport(const std::vector<BreakdownItem>& items);

}  // namespace answers
