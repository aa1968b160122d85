#pragma once
// What an entry field makes of a text pasted or dropped into it: one line.
// A line end at the very end goes, as a spreadsheet copies one cell ("20" and
// a line end); one inside stays, shown as a pilcrow, so that the field shows
// all it holds and a message quoting the field quotes what the user sees.

#include <string>
#include <string_view>

namespace vcl {

// The sign an inner line end (CR LF, LF or CR) becomes: in every face the
// form uses, on every system.
inline constexpr std::string_view kShownLineEnd = "\u00b6";

std::string asOneLine(std::string_view pasted);  // UTF-8

}  // namespace vcl
