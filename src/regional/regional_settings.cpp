#include "regional_settings.h"

#include <QLocale>
#include <QString>

#include <optional>
#include <stdexcept>

namespace regional {
namespace {

// One Unicode character, or nothing.
std::optional<char32_t> singleCharacter(const QString& text)
{
    const QList<uint> codePoints = text.toUcs4();
    if (codePoints.size() != 1)
        return std::nullopt;
    return static_cast<char32_t>(codePoints.front());
}

}  // namespace

calc::Separators systemSeparators()
{
    const QLocale locale = QLocale::system();
    const auto decimal = singleCharacter(locale.decimalPoint());
    if (!decimal)
        return calc::Separators();
    // An empty group separator means the locale does not group digits.
    const QString group = locale.groupSeparator();
    const auto thousands = singleCharacter(group);
    if (!group.isEmpty() && !thousands)
        return calc::Separators();
    try {
        return calc::Separators(*decimal, thousands);
    } catch (const std::invalid_argument&) {
        return calc::Separators();
    }
}

}  // namespace regional
