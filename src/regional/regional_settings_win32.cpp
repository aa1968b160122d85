#include "regional_settings.h"

#include "text/wide.h"

#include <windows.h>

#include <optional>
#include <string>

namespace regional {
namespace {

// The user's setting as UTF-8 text, or nothing.
std::optional<std::string> localeText(LCTYPE item)
{
    wchar_t buffer[16] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item, buffer, static_cast<int>(std::size(buffer))) == 0)
        return std::nullopt;
    return text::toUtf8(buffer);
}

}  // namespace

SystemSeparators readSystemSeparators()
{
    const auto decimal = localeText(LOCALE_SDECIMAL);
    const auto group = localeText(LOCALE_STHOUSAND);
    if (!decimal || !group)
        return {calc::Separators(), {}};
    // An empty group separator means the locale does not group digits.
    return usableSeparators(*decimal, *group);
}

calc::Separators systemSeparators()
{
    return readSystemSeparators().separators;
}

}  // namespace regional
