#pragma once
// One line of 8-bit text read three ways (UTF-8, Windows-1250, ISO-8859-2)
// and judged as a register of names would be: which readings decode at all,
// and which of them read as a name can be written. The bytes alone cannot
// say which encoding a text is in; what the letters become can. A reading is
// implausible when it holds a control character, a sign such as ± or ¶
// touching a letter, a quotation mark or dash between two letters, a word
// mixing Latin letters with another script's (SOKÓŁ in Windows-1250 read as
// UTF-8 is SOKӣ, a Cyrillic letter), or, read byte by byte, the two bytes
// UTF-8 writes a Polish letter in (ą read in Windows-1250 is Ä…). Of the
// plausible readings the best are those with the fewest letters Polish has
// not, letters standing alone, combining marks and quotation marks touching
// a word; where the code pages trade a Polish letter for another (ą in
// Windows-1250 is š in ISO-8859-2), the line does not tell them apart.

#include <cstdint>
#include <string_view>

namespace text {

enum class Reading : std::uint8_t { Utf8 = 1, Windows1250 = 2, Iso8859_2 = 4 };
using Readings = std::uint8_t;  // a set of Reading bits

inline constexpr Readings kEveryReading = 7;
inline constexpr Readings bit(Reading r)
{
    return static_cast<Readings>(r);
}

struct LineJudgement {
    Readings valid = 0;            // the readings the bytes decode in
    Readings best = 0;             // the plausible readings none reads better than
    bool codePagesDiffer = false;  // a byte Windows-1250 and ISO-8859-2 read as different characters
};

// `line` without its line end; `cutAllowed`: a UTF-8 character the line ends
// inside counts for UTF-8 (the text or its block ends there).
LineJudgement judgeLine(std::string_view line, bool cutAllowed);

}  // namespace text
