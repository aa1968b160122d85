#pragma once
// Every intermediate of a calculation, described in Polish, written by the
// same number text rule as the results.

#include "calc/pension_rules.h"
#include "calc/separators.h"

#include <nlohmann/json.hpp>

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

struct BreakdownItem {
    std::string_view key;
    std::string description;
    std::string value;
};

std::vector<BreakdownItem> breakdown(const calc::PensionSteps& steps, const calc::Separators& separators);

void printBreakdown(std::ostream& out, const std::vector<BreakdownItem>& items);
// {"key": {"opis": description, "wartosc": value}, ...} in the order computed.
nlohmann::ordered_json breakdownJson(const std::vector<BreakdownItem>& items);

}  // namespace cli
