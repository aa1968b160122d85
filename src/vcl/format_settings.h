#pragma once
// The regional number format the number texts are read and written with:
// read at start and again whenever the system reports a locale change.

#include "calc/separators.h"

namespace vcl {

// The separators last read (read now if never read).
const calc::Separators& FormatSettings();

// Reads the separators again from their source.
void ReadFormatSettings();

// Where the separators come from; the system's regional settings unless
// replaced: the window tests (tests/window, tests/form) stand in for a user
// changing them.
using FormatSettingsSource = calc::Separators (*)();
void SetFormatSettingsSource(FormatSettingsSource source);

}  // namespace vcl
