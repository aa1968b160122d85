#pragma once
// The batch's file as the page offers it to be filled in.

#include <string_view>

namespace page {

// The template's first column, the officer's name: carried through, and
// never warned about, in a file made from the template.
inline constexpr std::string_view kNameColumn = "nazwisko";

}  // namespace page
