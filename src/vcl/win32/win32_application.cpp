#include "win32.h"

#include "vcl/application.h"

#include <commctrl.h>

#include <string>

namespace vcl {
namespace win32 {
namespace {

bool isBlank(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n';
}

// A message box breaks its lines at blanks only: a longer run of letters (a
// long text quoted in a message) would make the box wider than the screen.
// Such a run gets line ends where it reaches half the width of the work area,
// measured in the message font; the Qt box wraps within the screen alike.
std::wstring breakLongRuns(const std::wstring& text, HWND owner)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor))
        return text;
    const LONG width = (monitor.rcWork.right - monitor.rcWork.left) / 2;
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return text;
    HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    std::wstring broken;
    broken.reserve(text.size());
    LONG run = 0;
    for (std::size_t i = 0; i < text.size();) {
        // A character is one unit, or two for a surrogate pair: never split.
        const std::size_t units = IS_HIGH_SURROGATE(text[i]) && i + 1 < text.size() ? 2 : 1;
        if (isBlank(text[i])) {
            run = 0;
        } else {
            SIZE size{};
            GetTextExtentPoint32W(dc, text.data() + i, static_cast<int>(units), &size);
            if (run > 0 && run + size.cx > width) {
                broken += L'\n';
                run = 0;
            }
            run += size.cx;
        }
        broken.append(text, i, units);
        i += units;
    }
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);
    return broken;
}

class Win32ApplicationPeer : public ApplicationPeer {
public:
    void initialize() override
    {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&controls);
        registerWindowClasses();
    }

    void run(FormPeer& main) override
    {
        endLoopOnClose(main);
        main.show();
        const HWND window = formHandle(main);
        MSG msg{};
        while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
            // Tab and Shift+Tab move between the controls.
            if (IsDialogMessageW(window, &msg))
                continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

    void showErrorBox(std::string_view caption, std::string_view text, FormPeer* owner) override
    {
        const HWND focused = GetFocus();
        const HWND window = owner ? formHandle(*owner) : nullptr;
        // With an owner, Windows disables it while the box is open; without
        // one, every window of the program.
        MessageBoxW(window, breakLongRuns(toWide(text), window).c_str(), toWide(caption).c_str(),
                    MB_OK | MB_ICONERROR | (window ? 0u : static_cast<UINT>(MB_TASKMODAL)));
        if (focused && IsWindow(focused))
            SetFocus(focused);
    }
};

}  // namespace
}  // namespace win32

std::unique_ptr<ApplicationPeer> createApplicationPeer(TApplication& /*application*/)
{
    return std::make_unique<win32::Win32ApplicationPeer>();
}

}  // namespace vcl
