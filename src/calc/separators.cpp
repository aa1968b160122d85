#include "separators.h"

#include "text/utf8.h"

#include <stdexcept>

namespace calc {
std::optional<SeparatorFault> separatorFault(char32_t c, SeparatorRole role)
{
    if (c >= U'0' && c <= U'9')
        return SeparatorFault::Digit;
    if (c == U'+' || c == U'-')
        return SeparatorFault::Sign;
    if (c == U'E' || c == U'e')
        return SeparatorFault::Exponent;
    if (c == U' ' && role == SeparatorRole::Decimal)
        return SeparatorFault::Blank;
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
        return SeparatorFault::Control;
    return std::nullopt;
}

Separators::Separators(char32_t decimal, std::optional<char32_t> thousands)
{
    if (separatorFault(decimal, SeparatorRole::Decimal))
        throw std::invalid_argument(
            "the decimal separator cannot be a digit, a sign, E, a blank or a control character");
    if (thousands && separatorFault(*thousands, SeparatorRole::Thousands))
        throw std::invalid_argument("the thousands separator cannot be a digit, a sign, E or a control character");
    if (thousands && *thousands == decimal)
        throw std::invalid_argument("the decimal and thousands separators must differ");
    decimal_ = text::encodeUtf8(decimal);
    if (thousands)
        thousands_ = text::encodeUtf8(*thousands);
}

Separators Separators::fromUtf8(std::string_view decimal, std::string_view thousands)
{
    const auto d = text::decodeSingleUtf8(decimal);
    if (!d)
        throw std::invalid_argument("the decimal separator must be exactly one character");
    std::optional<char32_t> t;
    if (!thousands.empty()) {
        t = text::decodeSingleUtf8(thousands);
        if (!t)
            throw std::invalid_argument("the thousands separator must be one character or none");
    }
    return Separators(*d, t);
}

}  // namespace calc
