#include "text/line_readings.h"

#include "text/iso8859_2.h"
#include "text/utf8.h"
#include "text/windows1250.h"

#include <algorithm>
#include <climits>
#include <string>

namespace text {
namespace {

// What a character is to a name. A table of our own rather than the system's
// character classes, so that a text is judged alike on every build.
enum class Kind : std::uint8_t {
    Neutral,  // digits, spaces, separators, the no-break space, apostrophes
    Ascii,    // a letter of ASCII
    Polish,   // ą ć ę ł ń ó ś ź ż and their capitals
    Latin,    // another Latin letter
    Mark,     // a combining mark: part of the letter before it
    Script,   // a letter no Polish register writes beside Latin ones
    Sign,     // a sign a letter never touches: ± ¶ ¦ ¬ © ® ¤ ˇ † ‰
    Quote,    // quotation marks, dashes, …: beside a word, never inside one
    Control,  // no text holds it
};

constexpr std::u32string_view kPolish = U"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";

Kind kindOfLatin1Sign(char32_t c)
{
    switch (c) {
    case 0xA0:  // no-break space
    case 0xAD:  // soft hyphen, inside words
        return Kind::Neutral;
    case 0xA1:
    case 0xAA:
    case 0xAB:
    case 0xB0:
    case 0xB2:
    case 0xB3:
    case 0xB9:
    case 0xBA:
    case 0xBB:
    case 0xBC:
    case 0xBD:
    case 0xBE:
    case 0xBF:  // ¡ ª « ° ² ³ ¹ º » ¼ ½ ¾ ¿: 20°C, «Kowalski»
        return Kind::Quote;
    case 0xB5:  // µ
        return Kind::Latin;
    default:
        return Kind::Sign;
    }
}

Kind kindOf(char32_t c)
{
    if (c < 0x80)
        return (c | 0x20) >= 'a' && (c | 0x20) <= 'z' ? Kind::Ascii : Kind::Neutral;
    if (c < 0xA0)
        return Kind::Control;
    if (kPolish.find(c) != std::u32string_view::npos)
        return Kind::Polish;
    if (c < 0xC0)
        return kindOfLatin1Sign(c);
    if (c == 0xD7 || c == 0xF7)
        return Kind::Sign;
    if (c < 0x250 || (c >= 0x1E00 && c < 0x1F00))
        return Kind::Latin;
    if (c < 0x2B0)
        return Kind::Script;  // phonetic letters
    if (c < 0x300)
        return Kind::Sign;  // ˇ ˘ ˙ ˛ ˝ and the other modifiers
    if (c < 0x370)
        return Kind::Mark;
    if (c < 0x1E00)
        return Kind::Script;  // Greek, Cyrillic, Armenian, Hebrew, Arabic and on
    if (c < 0x2000)
        return Kind::Script;
    switch (c) {
    case 0x2013:
    case 0x2014:
    case 0x2018:
    case 0x201A:
    case 0x201C:
    case 0x201D:
    case 0x201E:
    case 0x2026:
    case 0x2039:
    case 0x203A:
        return Kind::Quote;
    case 0x2020:
    case 0x2021:
    case 0x2022:
    case 0x2030:
        return Kind::Sign;
    default:
        break;
    }
    if (c < 0x2C00 || (c >= 0x2E00 && c < 0x2E80) || (c >= 0x3000 && c < 0x3040) || (c >= 0xFB00 && c < 0x10000)
        || (c >= 0x1F000 && c < 0x1FB00))
        return Kind::Neutral;  // punctuation, symbols, emoji
    return Kind::Script;       // the other scripts, CJK, private use
}

bool isLetter(Kind k)
{
    return k == Kind::Ascii || k == Kind::Polish || k == Kind::Latin || k == Kind::Mark || k == Kind::Script;
}

// The letters one code page has where the other has a Polish one (Ą and ą
// in Windows-1250 are Ľ and š in ISO-8859-2, Ľ in Windows-1250 is ź): they
// count as Polish, since reading Polish there would turn a Slovak or Czech
// name into a Polish one in silence.
constexpr std::u32string_view kTraded = U"Ľš";

// How well a reading reads as names: INT_MIN when it cannot be one, else
// minus what a name seldom holds: a letter Polish has not (a UTF-8 letter
// read byte by byte gives one more: Ă, Ä, Ĺ), a letter beyond ASCII standing
// alone, a combining mark, a quotation mark touching a word.
int score(std::u32string_view chars)
{
    int score = 0;
    bool latinWord = false, scriptWord = false;
    Kind before = Kind::Neutral, k = chars.empty() ? Kind::Neutral : kindOf(chars[0]);
    for (size_t i = 0; i < chars.size(); ++i) {
        const Kind after = i + 1 < chars.size() ? kindOf(chars[i + 1]) : Kind::Neutral;
        const bool letterBefore = isLetter(before), letterAfter = isLetter(after);
        switch (k) {
        case Kind::Control:
            return INT_MIN;
        case Kind::Sign:
            if (letterBefore || letterAfter)
                return INT_MIN;
            break;
        case Kind::Quote:
            if (letterBefore && letterAfter)
                return INT_MIN;
            score -= letterBefore || letterAfter ? 1 : 0;
            break;
        case Kind::Latin:
        case Kind::Polish:
            score -= (k == Kind::Latin && kTraded.find(chars[i]) == std::u32string_view::npos ? 1 : 0)
                + (letterBefore || letterAfter ? 0 : 1);
            break;
        case Kind::Mark:
            --score;
            break;
        default:
            break;
        }
        if (!isLetter(k))
            latinWord = scriptWord = false;
        latinWord = latinWord || k == Kind::Ascii || k == Kind::Polish || k == Kind::Latin;
        scriptWord = scriptWord || k == Kind::Script;
        if (latinWord && scriptWord)
            return INT_MIN;
        before = k;
        k = after;
    }
    return score;
}

// Two bytes UTF-8 writes a Polish letter in, read here byte by byte.
bool holdsUtf8Polish(std::string_view line)
{
    for (size_t i = 0; i + 1 < line.size(); ++i)
        if (utf8Length(line, i) == 2 && kindOf(decodeUtf8(line, i, 2)) == Kind::Polish)
            return true;
    return false;
}

template <class Decode>
bool readBytes(std::string_view line, Decode decode, std::u32string& out)
{
    out.clear();
    for (const char c : line) {
        if (!(c & 0x80)) {
            out.push_back(static_cast<unsigned char>(c));
            continue;
        }
        const auto decoded = decode(static_cast<unsigned char>(c));
        if (!decoded)
            return false;
        out.push_back(*decoded);
    }
    return true;
}

// The three readings of one part of a line added to `scores` (INT_MIN stays).
void scorePart(std::string_view part, bool utf8, size_t cutAt, int (&scores)[3], std::u32string& chars)
{
    const auto add = [&](int& total, int more) {
        total = total == INT_MIN || more == INT_MIN ? INT_MIN : total + more;
    };
    if (utf8) {
        chars.clear();
        for (size_t i = 0; i < std::min(cutAt, part.size());) {
            const size_t length = utf8Length(part, i);
            chars.push_back(decodeUtf8(part, i, length));
            i += length;
        }
        add(scores[0], score(chars));
    }
    const bool utf8Shaped = holdsUtf8Polish(part);
    const bool sameInBoth = std::all_of(part.begin(), part.end(), [](char c) {
        return !(c & 0x80)
            || fromWindows1250(static_cast<unsigned char>(c)) == fromIso8859_2(static_cast<unsigned char>(c));
    });
    int windows1250 = INT_MIN;
    if (scores[1] != INT_MIN) {
        readBytes(part, fromWindows1250, chars);
        windows1250 = utf8Shaped ? INT_MIN : score(chars);
        add(scores[1], windows1250);
    }
    if (scores[2] != INT_MIN) {
        if (!sameInBoth || scores[1] == INT_MIN) {
            readBytes(part, fromIso8859_2, chars);
            add(scores[2], utf8Shaped ? INT_MIN : score(chars));
        } else {
            add(scores[2], windows1250);
        }
    }
}

}  // namespace

LineJudgement judgeLine(std::string_view line, bool cutAllowed)
{
    LineJudgement judged;
    size_t cutAt = 0;
    const size_t wellFormed = checkUtf8(line, cutAt);
    if (wellFormed == line.size() && (cutAt == line.size() || cutAllowed))
        judged.valid |= bit(Reading::Utf8);
    bool windows1250 = true, iso8859_2 = true;
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            continue;  // ASCII, alike in all three
        const auto inWindows = fromWindows1250(byte), inIso = fromIso8859_2(byte);
        windows1250 = windows1250 && inWindows;
        iso8859_2 = iso8859_2 && inIso;
        judged.codePagesDiffer = judged.codePagesDiffer || inWindows != inIso;
    }
    if (windows1250)
        judged.valid |= bit(Reading::Windows1250);
    if (iso8859_2)
        judged.valid |= bit(Reading::Iso8859_2);
    // Zero bytes are no text of names (UTF-16 without its mark, say): left
    // to whoever reads the text to name.
    if (line.find('\0') != std::string_view::npos) {
        judged.best = judged.valid;
        return judged;
    }

    // What makes a reading implausible or worse is a character beyond ASCII,
    // the characters beside it and the word it is in: each run of bytes
    // beyond ASCII is read with the ASCII letters around it and one
    // character more on each side, the rest of the line being ASCII alike in
    // every reading.
    int scores[3] = {judged.valid & bit(Reading::Utf8) ? 0 : INT_MIN, windows1250 ? 0 : INT_MIN,
                     iso8859_2 ? 0 : INT_MIN};
    thread_local std::u32string chars;
    const auto isAsciiLetter = [&](size_t i) { return (line[i] | 0x20) >= 'a' && (line[i] | 0x20) <= 'z'; };
    for (size_t at = 0; at < line.size();) {
        size_t first = at;
        while (first < line.size() && !(line[first] & 0x80))
            ++first;
        if (first == line.size())
            break;
        size_t start = first, stop = first;
        while (stop < line.size() && ((line[stop] & 0x80) || isAsciiLetter(stop)))
            ++stop;
        while (start > at && isAsciiLetter(start - 1))
            --start;
        start -= start > 0 ? 1 : 0;  // the character before the word
        stop += stop < line.size() ? 1 : 0;
        const bool utf8 = scores[0] != INT_MIN;
        scorePart(line.substr(start, stop - start), utf8, utf8 ? cutAt - std::min(cutAt, start) : 0, scores, chars);
        at = stop;
    }

    const int top = *std::max_element(std::begin(scores), std::end(scores));
    if (top != INT_MIN)
        for (int r = 0; r < 3; ++r)
            if (scores[r] == top)
                judged.best |= static_cast<Readings>(1 << r);
    return judged;
}

}  // namespace text
