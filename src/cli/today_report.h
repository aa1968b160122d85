#pragma once
// Today's estimate as the tool shows it: Polish text, JSON and a step-by-step
// breakdown, each marked as an estimate under the named year's rules.

#include "breakdown.h"
#include "calc/today/estimate.h"

#include <nlohmann/json.hpp>

#include <iosfwd>
#include <string>
#include <vector>

namespace cli {

// "Szacunek według przepisów obowiązujących w 2026 r."
std::string estimateTitle(const today::YearRules& rules);

void printToday(std::ostream& out, const today::Estimate& e, const calc::Separators& separators);
nlohmann::ordered_json todayJson(const today::Estimate& e, const calc::Separators& separators);

std::vector<BreakdownItem> todayBreakdown(const today::Estimate& e, const calc::Separators& separators);
void printTodayBreakdown(std::ostream& out, const today::Estimate& e, const std::vector<BreakdownItem>& items);

// "28 lat", "2 lata 3 mies."
std::string serviceText(int months);
// The group's name with its legal basis, and why the date puts the officer in it.
std::string groupWhy(const today::Estimate& e);
// "2,6%", "75%": a rate without trailing zeros.
std::string rateText(today::BasisPoints rate, const calc::Separators& separators);
// "75,00%"
std::string percentText(today::BasisPoints rate, const calc::Separators& separators);

}  // namespace cli
