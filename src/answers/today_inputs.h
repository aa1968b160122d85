#pragma once
// Today's rules meet the window's texts: the entries read exactly by the
// window's number rules, and money and rates written back with the user's
// separators.

#include "answers/click.h"
#include "calc/fields.h"
#include "calc/separators.h"
#include "law/estimate.h"
#include "law/money.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace answers {

using current_rules::BasisPoints;
using current_rules::Grosze;

// "6 000,00" with the given separators.
std::string formatMoney(Grosze amount, const calc::Separators& separators);
// Whole złoty only: "225".
std::string formatZloty(Grosze amount, const calc::Separators& separators);
// "73,80" (no sign).
std::string formatPercent(BasisPoints rate, const calc::Separators& separators);

// A text the reference itself refuses; the message is the one its error
// display shows.
class ReferenceRefused : public current_rules::InputError {
public:
    using InputError::InputError;
};

// An exact decimal: digits / 10^scale.
struct ExactDecimal {
    std::int64_t digits = 0;
    int scale = 0;
};

// Reads a text by the reference's number rules (the same separators, no
// digit grouping, the same refusals with ReferenceRefused) and takes the
// number exactly. Throws InputError naming `what` for a negative number or
// one beyond what the estimate uses; `most`, when given, says in that
// message what the largest taken is.
ExactDecimal readExact(std::string_view text, const calc::Separators& separators, std::string_view what,
                       std::string_view most = {});
// The same as whole hundredths (grosze, hundredths of a percent).
std::int64_t readHundredths(std::string_view text, const calc::Separators& separators, std::string_view what,
                            std::string_view most = {});

// Reads the entry texts; throws InputError for one the rules cannot use.
current_rules::Inputs readInputs(const std::array<std::string, calc::kEntryFieldCount>& entries,
                                 const calc::Separators& separators);
// The same for the fields given, the others "0" as in a fresh window.
current_rules::Inputs readInputs(const Assignments& entries, const calc::Separators& separators);

}  // namespace answers
