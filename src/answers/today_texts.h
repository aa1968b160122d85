#pragma once
// The Polish texts today's estimate shares between its outputs.

#include "calc/separators.h"
#include "law/estimate.h"
#include "law/law.h"

#include <optional>

#include <string>
#include <string_view>

namespace answers {

struct PeriodText {
    current_rules::PeriodKind kind;
    std::string_view key;   // in JSON and the breakdown
    std::string_view name;  // in text
};
const PeriodText& periodText(current_rules::PeriodKind kind);

// "40% za 15 lat + 2,6% za każdy dalszy rok"
std::string ruleText(current_rules::PeriodKind kind, const current_rules::ServiceRules& rules,
                     const calc::Separators& separators);

// What the six reference figures are, beside today's estimate.
inline constexpr std::string_view kReferenceNote =
    "Wyniki wzorcowe powyżej: obliczenie według zasad z 2008 r. (ich podatek i kwota na rękę nie są dzisiejsze)";
// Said before the reference figures: what they are, and where today's answer is.
std::string referenceHeading(const current_rules::YearRules& rules, bool estimated);
// Why an estimate is not shown beside a reference that failed.
inline constexpr std::string_view kReferenceFailed = "obliczenie wzorcowe zakończyło się błędem";

// "Szacunek według przepisów obowiązujących w 2026 r."
std::string estimateTitle(const current_rules::YearRules& rules);
// That the law's figures came partly from a user's file, naming it and its
// newest date; nothing for the built-in law.
std::optional<std::string> userLawNote(const current_rules::Law* law);

// "28 lat", "2 lata 3 mies."
std::string serviceText(int months);
// "2,6%", "75%": a rate without trailing zeros.
std::string rateText(current_rules::BasisPoints rate, const calc::Separators& separators);
// "75,00%"
std::string percentText(current_rules::BasisPoints rate, const calc::Separators& separators);

}  // namespace answers
