#pragma once
// Searches of a text for one byte, or for the first byte beyond ASCII, eight
// bytes at a step as one 64-bit word. WebAssembly's C library looks at four
// bytes a step (its word), so there the batch's reading searches this way;
// elsewhere memchr, which the machine's own C library does faster still.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace text {
namespace detail {

inline constexpr uint64_t kLowSevens = 0x7F7F'7F7F'7F7F'7F7F;

inline uint64_t wordAt(const char* bytes)
{
    uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// The byte's place in the word's memory of the first byte whose top bit is
// set in `marks` (only top bits set).
inline size_t firstMarked(uint64_t marks)
{
    const int bit = std::endian::native == std::endian::little ? std::countr_zero(marks) : std::countl_zero(marks);
    return static_cast<size_t>(bit / 8);
}

// The top bit of each zero byte of `word`, and no other bit (exact, with no
// false marks from borrows).
inline uint64_t zeroBytes(uint64_t word)
{
    return ~(((word & kLowSevens) + kLowSevens) | word | kLowSevens);
}

}  // namespace detail

// The first `byte` in [bytes, bytes + size), or nullptr: memchr, eight bytes a step.
inline const char* findByteByWords(const char* bytes, size_t size, char byte)
{
    const uint64_t spread = uint64_t{0x0101'0101'0101'0101} * static_cast<unsigned char>(byte);
    size_t i = 0;
    for (; i + 8 <= size; i += 8)
        if (const uint64_t marks = detail::zeroBytes(detail::wordAt(bytes + i) ^ spread); marks != 0)
            return bytes + i + detail::firstMarked(marks);
    for (; i < size; ++i)
        if (bytes[i] == byte)
            return bytes + i;
    return nullptr;
}

inline const char* findByte(const char* bytes, size_t size, char byte)
{
#if defined(__wasm__)
    return findByteByWords(bytes, size, byte);
#else
    return static_cast<const char*>(std::memchr(bytes, byte, size));
#endif
}

// string_view::find(byte, from) by findByte.
inline size_t findByte(std::string_view text, char byte, size_t from = 0)
{
    if (from >= text.size())
        return std::string_view::npos;
    const char* const found = findByte(text.data() + from, text.size() - from, byte);
    return found ? static_cast<size_t>(found - text.data()) : std::string_view::npos;
}

// The place of the first byte of 0x80 or more, or npos.
inline size_t firstBeyondAscii(std::string_view text)
{
    constexpr uint64_t kTops = ~detail::kLowSevens;
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8)
        if (const uint64_t marks = detail::wordAt(text.data() + i) & kTops; marks != 0)
            return i + detail::firstMarked(marks);
    for (; i < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80)
            return i;
    return std::string_view::npos;
}

}  // namespace text
