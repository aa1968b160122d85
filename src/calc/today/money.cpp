#include "money.h"

#include <cctype>

namespace today {
namespace {

constexpr std::int64_t kLargestHundredths = 1'000'000'000'000;  // ten billion złoty
constexpr int kLargestWhole = 10'000;

std::string groupThousands(std::int64_t whole, const calc::Separators& separators)
{
    std::string digits = std::to_string(whole);
    std::string text;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += separators.thousands();
        text += digits[i];
    }
    return text;
}

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string quoted(std::string_view what, std::string_view text)
{
    return std::string(what) + ": \"" + std::string(text) + "\"";
}

}  // namespace

std::string formatMoney(Grosze amount, const calc::Separators& separators)
{
    const bool negative = amount < 0;
    const Grosze magnitude = negative ? -amount : amount;
    const Grosze fraction = magnitude % kGroszePerZloty;
    return (negative ? "-" : "") + groupThousands(magnitude / kGroszePerZloty, separators) + separators.decimal()
        + (fraction < 10 ? "0" : "") + std::to_string(fraction);
}

std::string formatZloty(Grosze amount, const calc::Separators& separators)
{
    return (amount < 0 ? "-" : "") + groupThousands((amount < 0 ? -amount : amount) / kGroszePerZloty, separators);
}

std::string formatPercent(BasisPoints rate, const calc::Separators& separators)
{
    return formatMoney(rate, separators);  // both carry two decimals
}

std::int64_t readHundredths(std::string_view text, const calc::Separators& separators, std::string_view what)
{
    const std::string_view trimmed = trimBlanks(text);
    const std::string_view thousands = separators.thousands();
    const std::string_view decimal = separators.decimal();
    std::int64_t value = 0;
    int fractionDigits = -1;  // -1: before the decimal separator
    bool anyDigit = false;
    size_t i = 0;
    while (i < trimmed.size()) {
        const std::string_view rest = trimmed.substr(i);
        if (isDigit(rest.front())) {
            if (fractionDigits == 2)
                throw InputError(quoted(what, text) + " ma więcej niż dwa miejsca po przecinku");
            value = value * 10 + (rest.front() - '0');
            if (value > kLargestHundredths)
                throw InputError(quoted(what, text) + " jest za duże");
            anyDigit = true;
            if (fractionDigits >= 0)
                ++fractionDigits;
            ++i;
        } else if (fractionDigits < 0 && anyDigit && rest.starts_with(decimal)) {
            fractionDigits = 0;
            i += decimal.size();
        } else if (fractionDigits < 0 && anyDigit && !thousands.empty() && rest.starts_with(thousands)
                   && i + thousands.size() < trimmed.size() && isDigit(trimmed[i + thousands.size()])) {
            i += thousands.size();
        } else {
            throw InputError(quoted(what, text) + " nie jest nieujemną liczbą (najwyżej dwa miejsca po przecinku)");
        }
    }
    if (!anyDigit || fractionDigits == 0)
        throw InputError(quoted(what, text) + " nie jest nieujemną liczbą (najwyżej dwa miejsca po przecinku)");
    for (int d = fractionDigits < 0 ? 0 : fractionDigits; d < 2; ++d)
        value *= 10;
    return value;
}

int readWhole(std::string_view text, std::string_view what)
{
    const std::string_view trimmed = trimBlanks(text);
    int value = 0;
    for (const char c : trimmed) {
        if (!isDigit(c))
            throw InputError(quoted(what, text) + " nie jest nieujemną liczbą całkowitą");
        value = value * 10 + (c - '0');
        if (value > kLargestWhole)
            throw InputError(quoted(what, text) + " jest za duże");
    }
    if (trimmed.empty())
        throw InputError(quoted(what, text) + " nie jest nieujemną liczbą całkowitą");
    return value;
}

}  // namespace today
