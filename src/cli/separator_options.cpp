#include "cli/separator_options.h"

#include "text/terminal_text.h"
#include "text/utf8.h"

#include <cstdlib>
#include <stdexcept>
#include <tuple>

namespace cli {
namespace {

struct Choice {
    std::string text;
    std::string name;    // "dziesiętny" or "tysięcy"
    std::string option;  // --decimal or --thousands
    bool fromOption;
};

// Where the regional settings come from, as the locale variables choose it.
std::string regionalSource()
{
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0')
            return std::string("z ustawień regionalnych, ") + variable + "=" + text::forTerminal(value, 40);
    }
    return "z ustawień regionalnych";
}

std::string described(const Choice& c)
{
    return "separator " + c.name + " \"" + text::forTerminal(c.text, 20) + "\" ("
        + (c.fromOption ? "z opcji " + c.option : regionalSource()) + ")";
}

std::string faultText(calc::SeparatorFault fault)
{
    switch (fault) {
    case calc::SeparatorFault::Digit:
        return "nie może być cyfrą";
    case calc::SeparatorFault::Sign:
        return "nie może być znakiem + ani -";
    case calc::SeparatorFault::Exponent:
        return "nie może być literą E ani e";
    case calc::SeparatorFault::Blank:
        return "nie może być spacją";
    case calc::SeparatorFault::Control:
        return "nie może być znakiem sterującym";
    }
    return "jest niedozwolony";
}

std::string howToChange(const Choice& c)
{
    return c.option == "--thousands"
        ? std::string("podaj inny przez --thousands ZNAK albo --thousands ") + kEmptyArgument + " (bez separatora)"
        : "podaj inny przez --decimal ZNAK";
}

}  // namespace

calc::Separators chooseSeparators(const std::optional<std::string>& decimal,
                                  const std::optional<std::string>& thousands, const calc::Separators& regional)
{
    const Choice d{decimal.value_or(regional.decimal()), "dziesiętny", "--decimal", decimal.has_value()};
    const Choice t{thousands.value_or(regional.thousands()), "tysięcy", "--thousands", thousands.has_value()};
    const auto dc = text::decodeSingleUtf8(d.text);
    if (!dc)
        throw std::invalid_argument(described(d) + " musi być jednym znakiem; " + howToChange(d));
    std::optional<char32_t> tc;
    if (!t.text.empty()) {
        tc = text::decodeSingleUtf8(t.text);
        if (!tc)
            throw std::invalid_argument(described(t) + " musi być jednym znakiem albo pusty; " + howToChange(t));
    }
    using calc::SeparatorRole;
    for (const auto& [c, choice, role] :
         {std::tuple{dc, &d, SeparatorRole::Decimal}, std::tuple{tc, &t, SeparatorRole::Thousands}})
        if (c)
            if (const auto fault = calc::separatorFault(*c, role))
                throw std::invalid_argument(described(*choice) + " " + faultText(*fault) + "; " + howToChange(*choice));
    if (tc && *tc == *dc) {
        const Choice& change = t.fromOption && !d.fromOption ? d : t;
        throw std::invalid_argument(described(d) + " i " + described(t) + " muszą się różnić; " + howToChange(change));
    }
    return calc::Separators(*dc, tc);
}

}  // namespace cli
