#include "text/byte_text_reader.h"

#include "text/find_byte.h"
#include "text/iso8859_2.h"
#include "text/utf8.h"
#include "text/windows1250.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace text {
namespace {

// The most read from the source at once, and the least looked at to tell
// the encoding.
constexpr size_t kBlock = size_t{1} << 16;
constexpr size_t kTellingWindow = size_t{1} << 12;

// Line ends as the CSV reader counts them (LF, CRLF and CR alone, one
// each) in `text`, after a CR when `afterCr`; a CR at its end is left to
// the text that follows, and `afterCr` says whether there is one.
long long lineEndsIn(std::string_view text, bool& afterCr)
{
    long long ends = 0;
    for (size_t lf = findByte(text, '\n'); lf != std::string_view::npos; lf = findByte(text, '\n', lf + 1))
        ++ends;  // one search a line, not a look at every byte
    if (afterCr && !text.empty() && text.front() != '\n')
        ++ends;
    for (size_t cr = findByte(text, '\r'); cr != std::string_view::npos; cr = findByte(text, '\r', cr + 1))
        if (cr + 1 < text.size() && text[cr + 1] != '\n')
            ++ends;
    if (!text.empty())
        afterCr = text.back() == '\r';
    return ends;
}

const char* nameOf(Readings readings)
{
    switch (readings) {
    case bit(Reading::Utf8):
        return "UTF-8";
    case bit(Reading::Windows1250):
        return "Windows-1250";
    default:
        return "ISO-8859-2";
    }
}

// The readings named for a message: "w UTF-8, w Windows-1250 i w ISO-8859-2".
std::string namesOf(Readings readings, const char* lastJoiner)
{
    std::vector<std::string> names;
    for (const Reading r : {Reading::Utf8, Reading::Windows1250, Reading::Iso8859_2})
        if (readings & bit(r))
            names.push_back(std::string("w ") + nameOf(bit(r)));
    std::string joined;
    for (size_t i = 0; i < names.size(); ++i)
        joined += (i == 0 ? "" : i + 1 == names.size() ? lastJoiner : ", ") + names[i];
    return joined;
}

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

}  // namespace

ByteTextReader::ByteTextReader(std::streambuf& source, std::string start, ByteEncoding named, long long offset)
    : source_(source), raw_(std::move(start)), encoding_(named), judging_(named == ByteEncoding::Unknown),
      offset_(offset)
{}

void ByteTextReader::fill(size_t atLeast)
{
    while (!ended_ && raw_.size() < atLeast) {
        const size_t had = raw_.size();
        raw_.resize(atLeast);
        const auto got = source_.sgetn(raw_.data() + had, static_cast<std::streamsize>(raw_.size() - had));
        raw_.resize(had + static_cast<size_t>(std::max<std::streamsize>(got, 0)));
        ended_ = got <= 0;
    }
}

// At least a byte more, then what the source holds already, up to the end
// of the block of the text it is in, until a line is whole: a row on a pipe
// is read without waiting for a whole block, the blocks are those of a file
// read whole (so the encoding is told alike however the text comes), and
// what is handed on is whole lines, or the whole block or text. Returns how
// much of `raw_` that is.
size_t ByteTextReader::fillArriving()
{
    for (;;) {
        const size_t toBlockEnd = kBlock - (static_cast<size_t>(offset_) + raw_.size()) % kBlock;
        const auto ready = static_cast<size_t>(std::clamp<std::streamsize>(source_.in_avail(), 1, kBlock));
        fill(raw_.size() + std::min(ready, toBlockEnd));
        if (ended_ || (static_cast<size_t>(offset_) + raw_.size()) % kBlock == 0)
            return raw_.size();
        if (const size_t lineEnd = raw_.find_last_of("\r\n"); lineEnd != std::string::npos)
            return lineEnd + 1;
    }
}

// The end of the text the encoding is told by, for the first byte beyond
// ASCII at `first`: the rest of its block, or of the next one too when
// less than kTellingWindow is left in it.
size_t ByteTextReader::tellingEnd(size_t first) const
{
    const auto at = static_cast<size_t>(offset_ + static_cast<long long>(first));
    size_t end = at + (kBlock - at % kBlock);
    if (end - at < kTellingWindow)
        end += kBlock;
    return end - static_cast<size_t>(offset_);
}

std::streamsize ByteTextReader::showmanyc()
{
    return source_.in_avail();
}

void ByteTextReader::countLines(size_t upTo)
{
    lineEnds_ += lineEndsIn(std::string_view(raw_.data(), upTo), afterCr_);
}

std::string ByteTextReader::byteAt(size_t at) const
{
    char name[8];
    std::snprintf(name, sizeof name, "0x%02X", static_cast<unsigned char>(raw_[at]));
    return place(at) + ": " + name;
}

std::string ByteTextReader::place(size_t at) const
{
    // Line ends before `at`, without moving on; a CR right before it ends
    // a line too, as the byte at `at` is no LF.
    bool cr = afterCr_;
    const long long lines = lineEnds_ + lineEndsIn(std::string_view(raw_.data(), at), cr) + (cr ? 1 : 0);
    return "wiersz " + std::to_string(lines + 1) + ", bajt " + std::to_string(offset_ + static_cast<long long>(at) + 1);
}

std::string ByteTextReader::bytesOf(size_t lineStart, size_t lineEnd) const
{
    // The bytes beyond ASCII, enough of them to find the letters in the file.
    constexpr size_t kShown = 8;
    std::string shown;
    size_t count = 0;
    for (size_t i = lineStart; i < lineEnd; ++i) {
        const auto byte = static_cast<unsigned char>(raw_[i]);
        if (byte < 0x80)
            continue;
        if (++count > kShown) {
            shown += " …";
            break;
        }
        char name[8];
        std::snprintf(name, sizeof name, " 0x%02X", byte);
        shown += name;
    }
    const std::string at = place(lineStart);
    return at.substr(0, at.find(',')) + " (bajty" + shown + ")";
}

// The first byte before `end` the encoding told does not allow: `end` when none.
size_t ByteTextReader::firstNotAllowed(size_t end) const
{
    const bool windows1250 = encoding_ == ByteEncoding::Windows1250;
    for (size_t i = firstBeyondAscii(std::string_view(raw_.data(), end)); i < end; ++i) {
        const auto byte = static_cast<unsigned char>(raw_[i]);
        if (byte >= 0x80 && (windows1250 ? !fromWindows1250(byte) : !fromIso8859_2(byte)))
            return i;
    }
    return end;
}

// The lines beyond ASCII of `raw_` from `from` to `end` judged in turn: each
// must read best in one of the encodings the lines before may be in. Where
// a line fits none of them the text stops before it; where the lines leave
// two encodings that read a line differently, it stops before that line, or,
// while nothing is told yet, before the whole block. What is left tells the
// encoding. Returns the end of what may be handed on; a line the encodings
// left cannot decode is left to the check of bytes, which names the byte.
size_t ByteTextReader::judge(size_t from, size_t end)
{
    struct Tie {
        size_t start = std::string::npos, end = 0;
        Readings readings = 0;
    } utf8OrNot, codePages;  // the first lines the encodings left read differently
    const auto unclear = [&](const Tie& tie) {
        return stopAt(encoding_ == ByteEncoding::Unknown ? 0 : tie.start,
                      "nie rozpoznaję kodowania: " + bytesOf(tie.start, tie.end) + " czyta się równie dobrze "
                          + namesOf(tie.readings, " i "),
                      TextStop::Unclear);
    };
    // The tie the encodings left has not been settled by the lines after it.
    const auto unsettled = [&]() -> const Tie* {
        const bool utf8AndNot = (possible_ & bit(Reading::Utf8)) && (possible_ & ~bit(Reading::Utf8));
        const bool both = (possible_ & bit(Reading::Windows1250)) && (possible_ & bit(Reading::Iso8859_2));
        const Tie* tie = utf8AndNot ? &utf8OrNot : nullptr;
        if (both && codePages.start != std::string::npos && (!tie || codePages.start < tie->start))
            tie = &codePages;
        return tie;
    };
    bool judgedOne = encoding_ != ByteEncoding::Unknown;
    size_t handed = end;
    const std::string_view text(raw_);
    for (size_t at = from; at < end;) {
        const size_t beyond = firstBeyondAscii(text.substr(at, end - at));
        if (beyond == std::string_view::npos)
            break;
        const size_t byte = at + beyond;
        size_t start = byte;
        while (start > 0 && !isLineEnd(text[start - 1]))
            --start;
        size_t stop = byte;
        while (stop < text.size() && !isLineEnd(text[stop]))
            ++stop;
        // A line is judged whole: one the block ends inside waits for the
        // next block, unless it is all the block holds.
        if (stop == text.size() && !ended_ && start > 0) {
            handed = start;
            break;
        }
        const LineJudgement line = judgeLine(text.substr(start, stop - start), stop == text.size());
        if (!(line.valid & possible_))
            break;  // a byte none of them allows
        const Readings fits = line.best & possible_;
        if (!fits) {
            if (!judgedOne)
                return stopAt(0,
                              "nie rozpoznaję kodowania: " + bytesOf(start, stop)
                                  + " nie czyta się dobrze ani w UTF-8, ani w Windows-1250, ani w ISO-8859-2",
                              TextStop::Unclear);
            if (const Tie* tie = unsettled())
                return unclear(*tie);
            return stopAt(start,
                          bytesOf(start, stop) + " nie jest " + namesOf(possible_, " ani ")
                              + " jak wiersze przed nim: plik miesza kodowania",
                          TextStop::Mixed);
        }
        possible_ = fits;
        judgedOne = true;
        if ((fits & bit(Reading::Utf8)) && (fits & ~bit(Reading::Utf8)) && utf8OrNot.start == std::string::npos)
            utf8OrNot = {start, stop, fits};
        if ((fits & bit(Reading::Windows1250)) && (fits & bit(Reading::Iso8859_2)) && line.codePagesDiffer
            && codePages.start == std::string::npos)
            codePages = {start, stop, static_cast<Readings>(bit(Reading::Windows1250) | bit(Reading::Iso8859_2))};
        at = stop;
    }
    if (const Tie* tie = unsettled())
        return unclear(*tie);
    return handed;
}

// The lines before byte `at` are handed on; then the text ends, with the
// problem kept for the reader's owner.
size_t ByteTextReader::stopAt(size_t at, std::string problem, TextStop why)
{
    error_ = std::move(problem);
    stop_ = why;
    const size_t lineEnd = std::string_view(raw_.data(), at).find_last_of("\r\n");
    return lineEnd == std::string_view::npos ? 0 : lineEnd + 1;
}

ByteTextReader::int_type ByteTextReader::underflow()
{
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    if (error_)
        return traits_type::eof();
    // What was handed on is gone; a UTF-8 character the block ended inside stays.
    countLines(delivered_);
    offset_ += static_cast<long long>(delivered_);
    raw_.erase(0, delivered_);
    delivered_ = 0;
    size_t end = fillArriving();
    // A UTF-8 character a block ends inside, with nothing whole before it, is waited for.
    for (size_t cutAt = 0; encoding_ == ByteEncoding::Utf8 && !ended_ && end == raw_.size() && !raw_.empty()
         && checkUtf8(raw_, cutAt) == raw_.size() && cutAt == 0;) {
        fill(raw_.size() + 1);
        end = raw_.size();
    }
    if (raw_.empty())
        return traits_type::eof();

    bool judged = false;
    size_t fit = end;  // what the lines judged allow to be handed on
    if (encoding_ == ByteEncoding::Unknown) {
        const size_t first = firstBeyondAscii(raw_);
        if (first != std::string::npos) {
            fill(tellingEnd(first));
            end = fit = raw_.size();
            size_t lineEnd = first;
            while (lineEnd < end && !isLineEnd(raw_[lineEnd]))
                ++lineEnd;
            const LineJudgement line = judgeLine(std::string_view(raw_).substr(first, lineEnd - first), lineEnd == end);
            if (!line.valid) {
                size_t cutAt = 0;
                const size_t notUtf8 = first + checkUtf8(std::string_view(raw_).substr(first), cutAt);
                size_t notWindows = first;
                while (fromWindows1250(static_cast<unsigned char>(raw_[notWindows])))
                    ++notWindows;
                const size_t badUtf8 = std::min(notUtf8, cutAt + first);
                end = stopAt(first,
                             badUtf8 == notWindows ? "znak ani UTF-8, ani Windows-1250 (" + byteAt(notWindows) + ")"
                                                   : "tekst nie jest ani w UTF-8 (" + byteAt(badUtf8)
                                     + "), ani w Windows-1250 (" + byteAt(notWindows) + ")");
            } else {
                fit = end = judge(first, end);
                judged = true;
                if (!error_ && possible_ == kEveryReading) {
                    // Its first line beyond ASCII waits for the next block: ASCII before it.
                } else if (!error_ || stop_ == TextStop::Mixed) {
                    encoding_ = possible_ == bit(Reading::Utf8) ? ByteEncoding::Utf8
                        : possible_ == bit(Reading::Iso8859_2)  ? ByteEncoding::Iso8859_2
                                                                : ByteEncoding::Windows1250;
                    toldAt_ = offset_ + static_cast<long long>(first) + 1;
                    if (told_)
                        told_(encoding_, toldAt_);
                }
            }
        }
    }
    if (error_)
        judged = true;  // what stopped it is named already

    if (encoding_ == ByteEncoding::Windows1250 || encoding_ == ByteEncoding::Iso8859_2) {
        if (judging_ && !judged && (possible_ & (possible_ - 1)) != 0) {
            // While the lines leave both code pages, a line is judged with the
            // rest of its block, as in a file read whole: a later line of the
            // block may tell what it leaves open, however the text comes.
            const size_t used = (static_cast<size_t>(offset_) + raw_.size()) % kBlock;
            fill(raw_.size() + (used == 0 ? 0 : kBlock - used));
            end = raw_.size();
        }
        const size_t bad = firstNotAllowed(end);
        if (judging_ && !judged) {
            const ByteEncoding was = encoding_;
            fit = judge(0, bad);
            if (!error_ || stop_ == TextStop::Mixed) {
                if (possible_ == bit(Reading::Iso8859_2))
                    encoding_ = ByteEncoding::Iso8859_2;
                if (encoding_ != was && told_)
                    told_(encoding_, toldAt_);
            }
        }
        if (error_)
            end = std::min(end, fit);
        else if (fit < bad)
            end = fit;  // the byte waits for its line's turn
        else if (bad < end)
            end = stopAt(bad,
                         std::string(encoding_ == ByteEncoding::Iso8859_2 ? "znak spoza ISO-8859-2 ("
                                                                          : "znak spoza Windows-1250 (")
                             + byteAt(bad) + ")");
        converted_.clear();
        const auto decode = encoding_ == ByteEncoding::Iso8859_2 ? fromIso8859_2 : fromWindows1250;
        for (size_t i = 0; i < end; ++i) {
            const auto byte = static_cast<unsigned char>(raw_[i]);
            if (byte < 0x80)
                converted_ += raw_[i];
            else
                appendUtf8(converted_, *decode(byte));
        }
        delivered_ = end;
        if (converted_.empty())
            return traits_type::eof();
        setg(converted_.data(), converted_.data(), converted_.data() + converted_.size());
        return traits_type::to_int_type(*gptr());
    }

    if (encoding_ == ByteEncoding::Utf8) {
        size_t cutAt = 0;
        const size_t wellFormed = checkUtf8(std::string_view(raw_.data(), end), cutAt);
        if (judging_ && !judged)
            fit = judge(0, std::min(wellFormed, end));
        if (error_)
            end = std::min(end, fit);  // a line that does not fit, before any byte UTF-8 does not allow
        else if (fit < std::min(wellFormed, cutAt))
            end = fit;
        else if (wellFormed < end)
            end = stopAt(wellFormed, "niepoprawny UTF-8 (" + byteAt(wellFormed) + ")");
        else if (cutAt < end && ended_)
            end = stopAt(cutAt, "niepełny znak UTF-8 na końcu (" + byteAt(cutAt) + ")");
        else
            end = cutAt;
    } else {
        end = std::min(end, fit);
    }
    delivered_ = end;
    if (end == 0)
        return traits_type::eof();
    setg(raw_.data(), raw_.data(), raw_.data() + end);
    return traits_type::to_int_type(*gptr());
}

}  // namespace text
