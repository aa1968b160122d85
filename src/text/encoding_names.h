#pragma once
// The names an encoding of a file without a mark is given by, the tool's
// --kodowanie and the page's choice alike.

#include "text/byte_text_reader.h"

#include <optional>
#include <string_view>

namespace text {

// "utf-8", "windows-1250", "iso-8859-2" and "auto" (told from the text), with
// "utf8", "cp1250" and "latin2", in any case; nothing for another name.
std::optional<ByteEncoding> encodingNamed(std::string_view name);

}  // namespace text
