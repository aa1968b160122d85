#pragma once
// 8-bit text without a byte-order mark read as UTF-8: UTF-8 as it comes,
// checked, or Windows-1250 (the Polish spreadsheet default) converted.
// Unless named, the encoding is told by the first bytes beyond ASCII: when
// the rest of their block (at least 4 KiB, or to the end) is well-formed
// UTF-8 the text is UTF-8, else Windows-1250 when every byte of it is one of
// that code page's characters, else neither. ASCII reads alike in both, so
// the text before is read the same whatever is told.

#include <functional>
#include <optional>
#include <streambuf>
#include <string>

namespace text {

enum class ByteEncoding { Unknown, Utf8, Windows1250 };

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
    // Called once when the encoding is told from the text, with the byte
    // (from 1) whose block told it.
    void onTold(std::function<void(ByteEncoding, long long)> told) { told_ = std::move(told); }

protected:
    int_type underflow() override;
    // What the source holds ready: the text has that much or more to come without waiting.
    std::streamsize showmanyc() override;

private:
    void fill(size_t atLeast);
    size_t fillArriving();
    size_t tellingEnd(size_t first) const;
    size_t stopAt(size_t at, std::string problem);
    ByteEncoding tell(size_t first) const;
    void countLines(size_t upTo);
    std::string place(size_t at) const;   // "wiersz L, bajt N"
    std::string byteAt(size_t at) const;  // "wiersz L, bajt N: 0xNN"

    std::streambuf& source_;
    std::string raw_;        // the block being read, as it came
    std::string converted_;  // that block in UTF-8, when it came in Windows-1250
    size_t delivered_ = 0;   // the bytes of `raw_` handed on
    ByteEncoding encoding_;
    std::function<void(ByteEncoding, long long)> told_;
    std::optional<std::string> error_;
    bool ended_ = false;      // the source has nothing more
    long long offset_;        // bytes before `raw_`
    long long lineEnds_ = 0;  // line ends before `raw_`
    bool afterCr_ = false;    // the byte before `raw_` was a CR
};

}  // namespace text
