#include "regional/usable_separators.h"

#include "text/terminal_text.h"

#include <stdexcept>

namespace regional {
namespace {

std::string quoted(std::string_view separator)
{
    return "\"" + text::forTerminal(separator, 20) + "\"";
}

std::string setAsideNote(std::string_view what, std::string_view given, const calc::Separators& used)
{
    return "separator " + std::string(what) + " " + quoted(given)
        + " z ustawień regionalnych nie nadaje się do liczb; zamiast ustawień użyto separatora dziesiętnego "
        + quoted(used.decimal())
        + (used.thousands().empty() ? std::string(" bez separatora tysięcy")
                                    : " i separatora tysięcy " + quoted(used.thousands()));
}

}  // namespace

SystemSeparators usableSeparators(std::string_view decimal, std::string_view thousands)
{
    try {
        return {calc::Separators::fromUtf8(decimal, thousands), {}};
    } catch (const std::invalid_argument&) {}
    try {
        const calc::Separators ungrouped = calc::Separators::fromUtf8(decimal, {});
        return {ungrouped, setAsideNote("tysięcy", thousands, ungrouped)};
    } catch (const std::invalid_argument&) {
        const calc::Separators fallback;
        return {fallback, setAsideNote("dziesiętny", decimal, fallback)};
    }
}

}  // namespace regional
