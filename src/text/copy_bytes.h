#pragma once
// memcpy for the batch's short texts (a line, a cell, an answer). A text of
// up to 32 bytes is copied in at most four loads and four stores, cheaper
// than a call. WebAssembly's C library copies a byte at a step unless both ends share
// their place within a four-byte word, which a line appended after another
// seldom does: there a longer text goes eight bytes a step as one 64-bit
// word (unaligned loads and stores cost nothing extra there). Elsewhere
// memcpy, which the machine's own C library does faster still.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace text {
namespace detail {

// A text of sizeof(Word) to 2 * sizeof(Word) bytes copied as its first and
// its last Word, which may overlap.
template <class Word>
void copyHeadAndTail(char* to, const char* from, size_t size)
{
    Word head = 0, tail = 0;
    std::memcpy(&head, from, sizeof head);
    std::memcpy(&tail, from + size - sizeof tail, sizeof tail);
    std::memcpy(to, &head, sizeof head);
    std::memcpy(to + size - sizeof tail, &tail, sizeof tail);
}

// Up to 32 bytes (a box's key in a JSON answer is up to 22).
inline void copyShort(char* to, const char* from, size_t size)
{
    if (size > 16) {
        copyHeadAndTail<uint64_t>(to, from, 16);
        copyHeadAndTail<uint64_t>(to + size - 16, from + size - 16, 16);
    } else if (size >= 8) {
        copyHeadAndTail<uint64_t>(to, from, size);
    } else if (size >= 4) {
        copyHeadAndTail<uint32_t>(to, from, size);
    } else if (size > 0) {
        const char first = from[0], middle = from[size / 2], last = from[size - 1];
        to[0] = first;
        to[size / 2] = middle;
        to[size - 1] = last;
    }
}

}  // namespace detail

// The copy of `size` bytes (the two may not overlap), eight bytes a step
// and the last eight bytes at once.
inline void copyBytesByWords(char* to, const char* from, size_t size)
{
    if (size <= 32) {
        detail::copyShort(to, from, size);
        return;
    }
    for (size_t i = 0; i + 8 < size; i += 8) {
        uint64_t word = 0;
        std::memcpy(&word, from + i, sizeof word);
        std::memcpy(to + i, &word, sizeof word);
    }
    uint64_t last = 0;
    std::memcpy(&last, from + size - sizeof last, sizeof last);
    std::memcpy(to + size - sizeof last, &last, sizeof last);
}

namespace detail {

// A text of more than 32 bytes, out of the way of the short texts' road so
// that a caller copying those stays small enough to inline.
[[gnu::noinline]] inline void copyLong(char* to, const char* from, size_t size)
{
#if defined(__wasm__)
    copyBytesByWords(to, from, size);
#else
    std::memcpy(to, from, size);
#endif
}

}  // namespace detail

inline void copyBytes(char* to, const char* from, size_t size)
{
    if (size > 32)
        detail::copyLong(to, from, size);
    else
        detail::copyShort(to, from, size);
}

// text += piece: on WebAssembly by copyBytes, into room that libc++ leaves
// unfilled (a fill costs as much as the copy); elsewhere the C++ library's
// own append, a memcpy.
inline void appendBytes(std::string& text, std::string_view piece)
{
#if defined(__wasm__)
    const size_t kept = text.size();
#if defined(_LIBCPP_VERSION)
    text.__resize_default_init(kept + piece.size());
#else
    text.resize(kept + piece.size());
#endif
    copyBytes(text.data() + kept, piece.data(), piece.size());
#else
    text.append(piece);
#endif
}

}  // namespace text
