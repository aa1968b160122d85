// The per-monitor resolution functions came with Windows 10 (1607): they are
// looked up when the program starts, so that it also starts on the older
// Windows it supports, where every window has the system's resolution.

#include "win32.h"

namespace vcl::win32 {
namespace {

using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using AdjustWindowRectExForDpiFn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);

template <class Function>
Function user32(const char* name)
{
    const HMODULE module = GetModuleHandleW(L"user32.dll");
    // The documented way to a function by its name: its address as its type.
    return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

const GetDpiForWindowFn getDpiForWindow = user32<GetDpiForWindowFn>("GetDpiForWindow");
const AdjustWindowRectExForDpiFn adjustWindowRectExForDpi = user32<AdjustWindowRectExForDpiFn>(
    "AdjustWindowRectExForDpi");

UINT systemDpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen)
        ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : 0;
}

}  // namespace

UINT dpiOf(HWND window)
{
    UINT dpi = 0;
    if (window && getDpiForWindow)
        dpi = getDpiForWindow(window);
    else if (window)
        dpi = systemDpi();
    return dpi ? dpi : static_cast<UINT>(kDesignDpi);
}

void adjustWindowRect(RECT& rect, DWORD style, DWORD exStyle, UINT dpi)
{
    if (adjustWindowRectExForDpi)
        adjustWindowRectExForDpi(&rect, style, FALSE, exStyle, dpi);
    else
        AdjustWindowRectEx(&rect, style, FALSE, exStyle);
}

}  // namespace vcl::win32
