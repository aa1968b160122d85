#include "text/utf16.h"

#include "text/utf8.h"

#include <algorithm>
#include <string>

namespace text {

int Utf16Reader::unit()
{
    const auto first = source_.sbumpc();
    if (traits_type::eq_int_type(first, traits_type::eof()))
        return -1;
    const auto second = source_.sbumpc();
    if (traits_type::eq_int_type(second, traits_type::eof()))
        throw InvalidUtf16("niepełny znak UTF-16 na końcu (bajt " + std::to_string(offset_ + 1) + ")");
    offset_ += 2;
    const int a = traits_type::to_int_type(static_cast<char>(first)) & 0xFF;
    const int b = traits_type::to_int_type(static_cast<char>(second)) & 0xFF;
    return bigEndian_ ? (a << 8) | b : (b << 8) | a;
}

Utf16Reader::int_type Utf16Reader::underflow()
{
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    const int first = unit();
    if (first < 0)
        return traits_type::eof();
    char32_t c = static_cast<char32_t>(first);
    if (first >= 0xD800 && first <= 0xDFFF) {
        const int second = first <= 0xDBFF ? unit() : -1;
        if (second < 0xDC00 || second > 0xDFFF)
            throw InvalidUtf16("niepoprawny znak UTF-16 (samotny surogat) w bajcie "
                               + std::to_string(offset_ - (second < 0 ? 2 : 4) + 1));
        c = 0x10000 + ((static_cast<char32_t>(first) - 0xD800) << 10) + (static_cast<char32_t>(second) - 0xDC00);
    }
    const std::string utf8 = text::encodeUtf8(c);
    std::copy(utf8.begin(), utf8.end(), buffer_.begin());
    setg(buffer_.data(), buffer_.data(), buffer_.data() + utf8.size());
    return traits_type::to_int_type(*gptr());
}

}  // namespace text
