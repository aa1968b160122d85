#pragma once
// UTF-8 to and from the UTF-16 of the Windows API (wchar_t), for the tool's
// console, the Win32 window and the regional settings. Windows only.

#include <string>
#include <string_view>

namespace text {

std::wstring toWide(std::string_view utf8);
std::string toUtf8(std::wstring_view wide);

}  // namespace text
