#pragma once
// The longest line a batch reads, JSON Lines or CSV, quoted or not: the
// longest text a spreadsheet cell holds, 32 767 characters, taken as four
// bytes each. Nothing a spreadsheet or a script fills from one needs more,
// and a line without an end (/dev/zero, a binary file, a feed gone wrong)
// is stopped at this length instead of taking all memory.

#include <cstddef>
#include <stdexcept>

namespace formats {

inline constexpr size_t kLongestLine = size_t{4} * 32'767;

// A line longer than kLongestLine before its line end: reading stops there,
// the lines before it answered. what() is the Polish message naming it.
class LineTooLong : public std::runtime_error {
public:
    explicit LineTooLong(long line);
    long line() const { return line_; }

private:
    long line_;
};

}  // namespace formats
