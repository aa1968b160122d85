#include "terminal_text.h"

#include <array>

namespace cli {
namespace {

// The length of the well-formed UTF-8 character at `text[i]`, or 0.
size_t utf8Length(std::string_view text, size_t i)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = 0;
    unsigned minSecond = 0x80, maxSecond = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        minSecond = lead == 0xE0 ? 0xA0 : 0x80;
        maxSecond = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        minSecond = lead == 0xF0 ? 0x90 : 0x80;
        maxSecond = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (i + length > text.size())
        return 0;
    for (size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if (c < (k == 1 ? minSecond : 0x80) || c > (k == 1 ? maxSecond : 0xBF))
            return 0;
    }
    return length;
}

void appendHex(std::string& out, unsigned char c)
{
    static constexpr std::array<char, 16> kDigits{'0', '1', '2', '3', '4', '5', '6', '7',
                                                  '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    out += "\\x";
    out += kDigits[c >> 4];
    out += kDigits[c & 0xF];
}

}  // namespace

std::string forTerminal(std::string_view text, size_t maxBytes)
{
    std::string out;
    size_t i = 0;
    while (i < text.size() && out.size() < maxBytes) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c < 0x20 || c == 0x7F)
                appendHex(out, c);
            else
                out += static_cast<char>(c);
            ++i;
            continue;
        }
        const size_t length = utf8Length(text, i);
        // C1 controls (U+0080..U+009F) act as escapes on some terminals.
        if (length == 0 || (length == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0)) {
            for (size_t k = 0; k < (length == 0 ? 1 : length); ++k)
                appendHex(out, static_cast<unsigned char>(text[i + k]));
            i += length == 0 ? 1 : length;
            continue;
        }
        out.append(text.substr(i, length));
        i += length;
    }
    if (i < text.size())
        out += "… (razem " + std::to_string(text.size()) + " bajtów)";
    return out;
}

}  // namespace cli
