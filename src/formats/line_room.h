#pragma once
// What a batch line's window writes, gathered in a fixed room and appended to
// the output line at once: the click's texts are short, so most lines take one
// append; a text longer than the room goes onto the line after what the room
// holds, keeping the order.

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace formats {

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

// memcpy, with a short text (most of a line's) copied in two loads and two
// stores: cheaper than a call to the C library's copy, which is a plain loop
// on WebAssembly.
inline void copyBytes(char* to, const char* from, size_t size)
{
    if (size > 16) {
        std::memcpy(to, from, size);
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

class LineRoom {
public:
    explicit LineRoom(std::string& line) : line_(line) {}

    void put(std::string_view text)
    {
        if (text.size() > room_.size() - used_) {
            spill(text);
            return;
        }
        copyBytes(room_.data() + used_, text.data(), text.size());
        used_ += text.size();
    }
    void put(char c)
    {
        if (used_ == room_.size())
            flush();
        room_[used_++] = c;
    }
    // What the room holds, onto the line.
    void flush()
    {
        line_.append(room_.data(), used_);
        used_ = 0;
    }
    std::string& line() { return line_; }

private:
    // Out of the way of the common road, so that put() stays small enough to inline.
    [[gnu::noinline]] void spill(std::string_view text);

    std::string& line_;
    std::array<char, 1024> room_;  // six of the longest numbers and every box's name
    size_t used_ = 0;
};

}  // namespace formats
