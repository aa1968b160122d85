#pragma once
// UTF-16 text (as spreadsheets save "Unicode text") read as UTF-8.

#include <array>
#include <stdexcept>
#include <streambuf>

namespace text {

class Utf16Reader : public std::streambuf {
public:
    // `source` is positioned after the byte-order mark.
    Utf16Reader(std::streambuf& source, bool bigEndian) : source_(source), bigEndian_(bigEndian) {}

protected:
    // Throws InvalidUtf16 for a lone surrogate or an odd byte at the end.
    int_type underflow() override;
    // A character for every two bytes the source holds ready.
    std::streamsize showmanyc() override
    {
        const std::streamsize ready = source_.in_avail();
        return ready < 0 ? -1 : ready / 2;
    }

private:
    int unit();  // the next 16-bit unit, or -1 at the end

    std::streambuf& source_;
    bool bigEndian_;
    long long offset_ = 2;  // bytes read from the start, the mark included
    std::array<char, 4> buffer_{};
};

class InvalidUtf16 : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace text
