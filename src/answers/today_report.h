#pragma once
// Today's estimate as Polish text: the report, a step-by-step breakdown and
// the texts other outputs share, each marked as an estimate under the named
// year's rules.

#include "answers/breakdown.h"
#include "answers/report.h"
#include "answers/today_texts.h"
#include "law/estimate.h"

#include <string>
#include <string_view>
#include <vector>

namespace answers {

Report todayReport(const current_rules::Estimate& e, const calc::Separators& separators);

std::vector<BreakdownItem> todayBreakdown(const current_rules::Estimate& e, const calc::Separators& separators);
// "Szczegóły szacunku (…):" and a row per item.
Report todayBreakdownReport(const current_rules::Estimate& e, const std::vector<BreakdownItem>& items);

constexpr std::string_view kOnRequest = "na wniosek";
constexpr std::string_view kGivesUp =
    "kto wnioskuje, rezygnuje z osobnej emerytury z ZUS za te okresy (tu jej nie szacujemy)";
// Who entered the new system's years but stays with the old rules, in two lines.
std::string earlierServiceNote();
constexpr std::string_view kEarlierServiceNoteEnd =
    "zostaje przy starych zasadach (art. 18a ust. 2) – wtedy podaj datę pierwszego przyjęcia";

// Why the date of entry puts the officer in the group.
std::string groupWhy(const current_rules::Estimate& e);
// "4 875,00 zł"
std::string money(current_rules::Grosze amount, const calc::Separators& s);
// Where a period that does not count goes instead.
std::string elsewhere(const current_rules::Estimate& e, current_rules::PeriodKind kind);
// Whether the exception of art. 15aa applies, and why; empty outside its group.
std::string exceptionText(const current_rules::Estimate& e);
// The service missing for the right to a pension, and when it arises.
std::string missingText(const current_rules::Estimate& e);
std::string arisesText(const current_rules::Estimate& e);
// An extra payment: its advance as its share of the month's.
std::string extraText(const current_rules::Payment& p, const current_rules::Payment& monthly,
                      const current_rules::YearRules& r, const calc::Separators& s);
std::string fourteenthText(const current_rules::Estimate& e, const calc::Separators& s);
// The annual settlement: its label, its kind as a key, the amount it adds to
// the year's net, and how it comes about.
std::string settlementLabel(current_rules::Grosze settlement);
std::string settlementKind(current_rules::Grosze settlement);
std::string settlementAmount(current_rules::Grosze settlement, const calc::Separators& s);
std::string settlementText(const current_rules::YearTotals& y, const current_rules::YearRules& r,
                           const calc::Separators& s);
// Who settles the year's tax with the pensioner, how and by when.
std::string settlementWho(current_rules::Grosze settlement);
// A pension raised to the year's minimum: by which article, from what; empty when not raised.
std::string minimumText(const current_rules::Estimate& e, const current_rules::Variant& v, const calc::Separators& s);
// Service that does not fit between the entry and today.
std::string serviceAheadText(const current_rules::Estimate& e);
// The same as the planner's refusal, in one line.
std::string planServiceAheadText(const current_rules::Estimate& e);
std::string yearHeading(const current_rules::Estimate& e);

// Which system gives more net a month.
enum class Better { OldSystem, NewSystem, Equal };
Better better(const current_rules::Estimate& e);

}  // namespace answers
