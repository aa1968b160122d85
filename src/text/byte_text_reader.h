#pragma once
// 8-bit text without a byte-order mark read as UTF-8: UTF-8 as it comes,
// checked, or Windows-1250 (the Polish spreadsheet default) or ISO-8859-2
// (what older Linux and Unix tools write) converted. Unless named, the
// encoding is told from the lines beyond ASCII of the block the first such
// byte is in (at least 4 KiB after it, or to the end), each judged as
// names (line_readings.h); every line after must read as well in the
// encoding told. Where the lines do not tell, or a line does not fit, the
// text stops before it: a name is never read in an encoding its bytes were
// not written in without a word. ASCII reads alike in all three, so the
// text before is read the same whatever is told, and so are the lines where
// the two code pages agree: a text told Windows-1250 from those alone is
// read as ISO-8859-2 from its first line that tells the two apart.

#include "text/line_readings.h"

#include <functional>
#include <optional>
#include <streambuf>
#include <string>

namespace text {

enum class ByteEncoding { Unknown, Utf8, Windows1250, Iso8859_2 };

// Why the text stopped.
enum class TextStop {
    BadByte,  // a byte the encoding does not allow, or a UTF-8 character cut off by the end
    Unclear,  // the lines do not tell the encoding
    Mixed,    // a line does not fit the encoding the lines before it told
};

class ByteTextReader : public std::streambuf {
public:
    // `start`: bytes already taken from `source`, read first; `offset`: the
    // bytes before them (a byte-order mark), for the places in messages.
    // `named`: Unknown to tell the encoding from the text.
    ByteTextReader(std::streambuf& source, std::string start, ByteEncoding named, long long offset = 0);

    // What the text is read as: Unknown while it has been ASCII only.
    ByteEncoding encoding() const { return encoding_; }
    // What stopped the text: a byte the encoding does not allow, named with
    // its line and place, or a UTF-8 character cut off by the end. The lines
    // before it are read; then the text ends.
    const std::optional<std::string>& error() const { return error_; }
    TextStop stop() const { return stop_; }
    // Called when the encoding is told from the text, with the byte (from 1)
    // whose block told it; once more, with ISO-8859-2, when a text told
    // Windows-1250 from lines both code pages read alike turns out to be in it.
    void onTold(std::function<void(ByteEncoding, long long)> told) { told_ = std::move(told); }

protected:
    int_type underflow() override;
    // What the source holds ready: the text has that much or more to come without waiting.
    std::streamsize showmanyc() override;

private:
    void fill(size_t atLeast);
    size_t fillArriving();
    size_t tellingEnd(size_t first) const;
    size_t stopAt(size_t at, std::string problem, TextStop why = TextStop::BadByte);
    size_t judge(size_t from, size_t end);
    size_t firstNotAllowed(size_t end) const;
    std::string bytesOf(size_t lineStart, size_t lineEnd) const;  // "wiersz L (bajty 0xNN 0xNN)"
    void countLines(size_t upTo);
    std::string place(size_t at) const;   // "wiersz L, bajt N"
    std::string byteAt(size_t at) const;  // "wiersz L, bajt N: 0xNN"

    std::streambuf& source_;
    std::string raw_;        // the block being read, as it came
    std::string converted_;  // that block in UTF-8, when it came in Windows-1250
    size_t delivered_ = 0;   // the bytes of `raw_` handed on
    ByteEncoding encoding_;
    bool judging_;                       // not named: each line judged
    Readings possible_ = kEveryReading;  // what the lines so far may be in
    long long toldAt_ = 0;               // the byte (from 1) whose block told the encoding
    std::function<void(ByteEncoding, long long)> told_;
    std::optional<std::string> error_;
    TextStop stop_ = TextStop::BadByte;
    bool ended_ = false;      // the source has nothing more
    long long offset_;        // bytes before `raw_`
    long long lineEnds_ = 0;  // line ends before `raw_`
    bool afterCr_ = false;    // the byte before `raw_` was a CR
};

}  // namespace text
