#pragma once
// Today's estimate as the tool shows it: Polish text, JSON and a step-by-step
// breakdown, each marked as an estimate under the named year's rules.

#include "breakdown.h"
#include "calc/today/estimate.h"
#include "today_texts.h"

#include <nlohmann/json.hpp>

#include <iosfwd>
#include <string>
#include <vector>

namespace cli {

void printToday(std::ostream& out, const today::Estimate& e, const calc::Separators& separators);
nlohmann::ordered_json todayJson(const today::Estimate& e, const calc::Separators& separators);

std::vector<BreakdownItem> todayBreakdown(const today::Estimate& e, const calc::Separators& separators);
void printTodayBreakdown(std::ostream& out, const today::Estimate& e, const std::vector<BreakdownItem>& items);

// Why the date of entry puts the officer in the group.
std::string groupWhy(const today::Estimate& e);

}  // namespace cli
