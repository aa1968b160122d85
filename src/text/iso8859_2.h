#pragma once
// ISO-8859-2, the 8-bit code page older Linux and Unix tools write Polish in.

#include <optional>

namespace text {

// The character of one byte; nothing for 0x80 to 0x9F, control characters no
// text holds (and the bytes only Windows-1250 gives letters).
std::optional<char32_t> fromIso8859_2(unsigned char byte);

}  // namespace text
