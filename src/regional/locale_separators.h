#pragma once
// The separators of a locale named as the environment names it, read as Qt
// Core reads them (its CLDR data through locale_table.h), without Qt.

#include "regional/locale_table.h"

#include <string_view>

namespace regional {

// "pl_PL.UTF-8", "sr_RS@latin", "zh-Hant-TW", "C": the separators Qt's
// QLocale(name) gives; a name it cannot read is the C locale ("." and ",").
locale_table::Separators localeSeparators(std::string_view name);

// The name of the locale numbers are written in: LC_ALL, else LC_NUMERIC,
// else LANG, else "C" (an empty variable counts as unset), as Qt picks it.
std::string_view numericLocaleName();

}  // namespace regional
