#include "regional_settings.h"

#include <windows.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace regional {
namespace {

// The user's setting as UTF-16 text, or nothing.
std::optional<std::wstring> localeText(LCTYPE item)
{
    wchar_t buffer[16] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item, buffer, static_cast<int>(std::size(buffer))) == 0)
        return std::nullopt;
    return std::wstring(buffer);
}

// One Unicode character (a single UTF-16 unit; the separators need no more), or nothing.
std::optional<char32_t> singleCharacter(const std::wstring& text)
{
    if (text.size() != 1 || (text[0] >= 0xD800 && text[0] <= 0xDFFF))
        return std::nullopt;
    return static_cast<char32_t>(text[0]);
}

}  // namespace

calc::Separators systemSeparators()
{
    const auto decimalText = localeText(LOCALE_SDECIMAL);
    const auto groupText = localeText(LOCALE_STHOUSAND);
    if (!decimalText || !groupText)
        return calc::Separators();
    const auto decimal = singleCharacter(*decimalText);
    if (!decimal)
        return calc::Separators();
    // An empty group separator means the locale does not group digits.
    const auto thousands = singleCharacter(*groupText);
    if (!groupText->empty() && !thousands)
        return calc::Separators();
    try {
        return calc::Separators(*decimal, thousands);
    } catch (const std::invalid_argument&) {
        return calc::Separators();
    }
}

}  // namespace regional
