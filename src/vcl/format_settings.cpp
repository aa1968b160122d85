#include "format_settings.h"

#include "regional/regional_settings.h"

#include <optional>

namespace vcl {
namespace {

FormatSettingsSource source = &regional::systemSeparators;
std::optional<calc::Separators> current;

}  // namespace

const calc::Separators& FormatSettings()
{
    if (!current)
        ReadFormatSettings();
    return *current;
}

void ReadFormatSettings()
{
    current = source();
}

void SetFormatSettingsSource(FormatSettingsSource newSource)
{
    source = newSource ? newSource : &regional::systemSeparators;
}

}  // namespace vcl
