#pragma once
// What a batch line's window writes, gathered in a fixed room and appended to
// the output line at once: the click's texts are short, so most lines take one
// append; a text longer than the room goes onto the line after what the room
// holds, keeping the order.

#include "text/copy_bytes.h"

#include <array>
#include <string>
#include <string_view>

namespace formats {

class LineRoom {
public:
    explicit LineRoom(std::string& line) : line_(line) {}

    void put(std::string_view text)
    {
        if (text.size() > room_.size() - used_) {
            spill(text);
            return;
        }
        text::copyBytes(room_.data() + used_, text.data(), text.size());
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
        text::appendBytes(line_, std::string_view(room_.data(), used_));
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
