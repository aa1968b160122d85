#pragma once
// The decimal and thousands separators of the user's regional settings.

#include "calc/separators.h"

namespace regional {

// From the system locale (LC_ALL, LC_NUMERIC, LANG; on Windows the user's
// regional settings); "." and "," when it gives nothing usable. Needs no
// QCoreApplication.
calc::Separators systemSeparators();

}  // namespace regional
