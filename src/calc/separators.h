#pragma once
// The decimal and thousands separators the number texts use. They are passed
// explicitly to every conversion: nothing here reads the C locale.

#include <optional>
#include <string>
#include <string_view>

namespace calc {

// Why a character cannot be a separator: a text written with it could not be
// read back unambiguously, or would break the line it is shown on. A blank
// cannot be the decimal separator (the reader skips blanks around a number),
// but may be the thousands separator: it stands only between digits, and the
// reader takes no thousands separator at all, a blank as little as another.
enum class SeparatorFault { Digit, Sign, Exponent, Blank, Control };
enum class SeparatorRole { Decimal, Thousands };
std::optional<SeparatorFault> separatorFault(char32_t c, SeparatorRole role);

class Separators {
public:
    // "." and ",", used when the regional settings cannot be read.
    Separators() : Separators(U'.', U',') {}
    // A separator is one Unicode character; no thousands separator is allowed.
    // Throws std::invalid_argument for a surrogate, a code point beyond
    // U+10FFFF, a separator with a SeparatorFault, or two equal separators.
    Separators(char32_t decimal, std::optional<char32_t> thousands);

    // From UTF-8 texts of one character each; an empty thousands text means
    // none. Throws std::invalid_argument otherwise.
    static Separators fromUtf8(std::string_view decimal, std::string_view thousands);

    const std::string& decimal() const { return decimal_; }      // UTF-8
    const std::string& thousands() const { return thousands_; }  // UTF-8, may be empty

    friend bool operator==(const Separators&, const Separators&) = default;

private:
    std::string decimal_;
    std::string thousands_;
};

}  // namespace calc
