#pragma once
// The latest age at which police service must end, where the law sets one:
// the bound of the months an officer can still choose to leave in.

#include "law.h"

#include <optional>
#include <string>

namespace current_rules {

struct ServiceEndAge {
    int years = 0;
    std::string source;
};

// The age in force on `day`, or nothing when the law sets none.
std::optional<ServiceEndAge> serviceEndAge(const Law& law, const Date& day);

}  // namespace current_rules
