#pragma once
// --przepisy YEAR --przyjety DATE (--prawo FILE), checked before anything is printed.

#include "answers/rules_request.h"

#include <memory>
#include <optional>
#include <string>

namespace cli {

// Throws CLI::ValidationError with a Polish message for a year that is not
// decimal digits or not known, a missing, malformed or impossible date, or
// --przyjety without --przepisy.
std::optional<answers::RulesRequest> todayRequest(const current_rules::Law& law, const std::optional<std::string>& year,
                                                  const std::optional<std::string>& entryText,
                                                  bool dateMayComeFromInput, const current_rules::Date& todayDate);

// The built-in law, or with the law file named by --prawo on top; throws
// CLI::ValidationError naming the file and the line it cannot take.
std::shared_ptr<const current_rules::Law> lawOption(const std::optional<std::string>& fileName);

}  // namespace cli
