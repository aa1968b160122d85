#include "separators.h"

#include <stdexcept>

namespace calc {
namespace {

bool isValidCodePoint(char32_t c)
{
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

}  // namespace

std::string encodeUtf8(char32_t c)
{
    if (!isValidCodePoint(c))
        throw std::invalid_argument("not a Unicode character");
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::optional<char32_t> decodeSingleUtf8(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[0]);
    size_t length = 0;
    char32_t c = 0;
    if (lead < 0x80) {
        length = 1;
        c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07u;
    } else {
        return std::nullopt;
    }
    if (text.size() != length)
        return std::nullopt;
    for (size_t i = 1; i < length; ++i) {
        const auto cont = static_cast<unsigned char>(text[i]);
        if ((cont & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (cont & 0x3Fu);
    }
    // Reject overlong forms, surrogates and values past U+10FFFF.
    static constexpr char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < minimum[length] || !isValidCodePoint(c))
        return std::nullopt;
    return c;
}

std::optional<SeparatorFault> separatorFault(char32_t c)
{
    if (c >= U'0' && c <= U'9')
        return SeparatorFault::Digit;
    if (c == U'+' || c == U'-')
        return SeparatorFault::Sign;
    if (c == U'E' || c == U'e')
        return SeparatorFault::Exponent;
    if (c == U' ')
        return SeparatorFault::Blank;
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
        return SeparatorFault::Control;
    return std::nullopt;
}

Separators::Separators(char32_t decimal, std::optional<char32_t> thousands)
{
    if (separatorFault(decimal))
        throw std::invalid_argument(
            "the decimal separator cannot be a digit, a sign, E, a blank or a control character");
    if (thousands && separatorFault(*thousands))
        throw std::invalid_argument(
            "the thousands separator cannot be a digit, a sign, E, a blank or a control character");
    if (thousands && *thousands == decimal)
        throw std::invalid_argument("the decimal and thousands separators must differ");
    decimal_ = encodeUtf8(decimal);
    if (thousands)
        thousands_ = encodeUtf8(*thousands);
}

Separators Separators::fromUtf8(std::string_view decimal, std::string_view thousands)
{
    const auto d = decodeSingleUtf8(decimal);
    if (!d)
        throw std::invalid_argument("the decimal separator must be exactly one character");
    std::optional<char32_t> t;
    if (!thousands.empty()) {
        t = decodeSingleUtf8(thousands);
        if (!t)
            throw std::invalid_argument("the thousands separator must be one character or none");
    }
    return Separators(*d, t);
}

}  // namespace calc
