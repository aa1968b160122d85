#pragma once
// Which of the separators the system gives can be used: the rule every
// platform's regional settings go through, and the note that says what was
// set aside and what is used instead.

#include "calc/separators.h"

#include <string>
#include <string_view>

namespace regional {

struct SystemSeparators {
    calc::Separators separators;
    // Empty when the settings are used as given; otherwise, in Polish, which
    // separator could not be used and what the numbers are written with.
    std::string setAside;
};

// The system's decimal and thousands texts (UTF-8; an empty thousands text:
// no grouping). An unusable thousands separator leaves the decimal one with
// no grouping; an unusable decimal separator gives "." and ",".
SystemSeparators usableSeparators(std::string_view decimal, std::string_view thousands);

}  // namespace regional
