#pragma once
// A value the user typed, quoted in a message that goes on to say what is
// wrong with it: a long value is cut in its middle with its own length
// stated (as the window's field messages cut theirs, cut_text.h), so the
// reason after it is still shown and the length is the value's, not the
// message's.

#include "text/cut_text.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace text {

inline constexpr size_t kQuotedShown = 100, kQuotedHead = 80, kQuotedTail = 10;

inline std::string quotedValue(std::string_view value)
{
    return "\"" + cutInMiddle(std::string(value), kQuotedShown, kQuotedHead, kQuotedTail) + "\"";
}

}  // namespace text
