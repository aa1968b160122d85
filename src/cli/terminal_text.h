#pragma once
// Texts from the input shown to a person: control characters and bytes that
// are not UTF-8 become \xNN, so a hostile file cannot send terminal escape
// sequences, and a very long text is cut with its length stated.

#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

inline constexpr size_t kShownBytes = 200;

std::string forTerminal(std::string_view text, size_t maxBytes = kShownBytes);

}  // namespace cli
