#include "text/byte_text_reader.h"

#include "text/find_byte.h"
#include "text/utf8.h"
#include "text/windows1250.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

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

}  // namespace

ByteTextReader::ByteTextReader(std::streambuf& source, std::string start, ByteEncoding named, long long offset)
    : source_(source), raw_(std::move(start)), encoding_(named), offset_(offset)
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

ByteEncoding ByteTextReader::tell(size_t first) const
{
    const std::string_view rest = std::string_view(raw_).substr(first);
    size_t cutAt = 0;
    if (checkUtf8(rest, cutAt) == rest.size() && (cutAt == rest.size() || !ended_))
        return ByteEncoding::Utf8;
    for (const char c : rest)
        if (!fromWindows1250(static_cast<unsigned char>(c)))
            return ByteEncoding::Unknown;
    return ByteEncoding::Windows1250;
}

// The lines before byte `at` are handed on; then the text ends, with the
// problem kept for the reader's owner.
size_t ByteTextReader::stopAt(size_t at, std::string problem)
{
    error_ = std::move(problem);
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

    if (encoding_ == ByteEncoding::Unknown) {
        const size_t first = firstBeyondAscii(raw_);
        if (first != std::string::npos) {
            fill(tellingEnd(first));
            end = raw_.size();
            encoding_ = tell(first);
            if (encoding_ == ByteEncoding::Unknown) {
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
            } else if (told_) {
                told_(encoding_, offset_ + static_cast<long long>(first) + 1);
            }
        }
    }

    if (encoding_ == ByteEncoding::Windows1250) {
        for (size_t i = 0; i < end; ++i)
            if (!fromWindows1250(static_cast<unsigned char>(raw_[i]))) {
                end = stopAt(i, "znak spoza Windows-1250 (" + byteAt(i) + ")");
                break;
            }
        converted_.clear();
        for (size_t i = 0; i < end; ++i)
            appendUtf8(converted_, *fromWindows1250(static_cast<unsigned char>(raw_[i])));
        delivered_ = end;
        if (converted_.empty())
            return traits_type::eof();
        setg(converted_.data(), converted_.data(), converted_.data() + converted_.size());
        return traits_type::to_int_type(*gptr());
    }

    if (encoding_ == ByteEncoding::Utf8) {
        size_t cutAt = 0;
        const size_t wellFormed = checkUtf8(std::string_view(raw_.data(), end), cutAt);
        if (wellFormed < end)
            end = stopAt(wellFormed, "niepoprawny UTF-8 (" + byteAt(wellFormed) + ")");
        else if (cutAt < end && ended_)
            end = stopAt(cutAt, "niepełny znak UTF-8 na końcu (" + byteAt(cutAt) + ")");
        else
            end = cutAt;
    }
    delivered_ = end;
    if (end == 0)
        return traits_type::eof();
    setg(raw_.data(), raw_.data(), raw_.data() + end);
    return traits_type::to_int_type(*gptr());
}

}  // namespace text
