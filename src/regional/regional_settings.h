#pragma once
// The decimal and thousands separators of the user's regional settings.

#include "calc/separators.h"
#include "regional/usable_separators.h"

#include <string>

namespace regional {

// From the system locale (LC_ALL, LC_NUMERIC, LANG; on Windows the user's
// regional settings), through usableSeparators(), with the note of what it
// set aside. Needs no QCoreApplication.
SystemSeparators readSystemSeparators();
// readSystemSeparators().separators.
calc::Separators systemSeparators();

#ifdef __EMSCRIPTEN__
// Those of a language tag ("pl-PL", "C"; "" the system's), as the browser's
// Intl gives them; "." and "," for a tag it does not know.
calc::Separators languageSeparators(const std::string& tag);
#endif

}  // namespace regional
