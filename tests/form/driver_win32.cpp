// The form tests' driver on the Win32 back end: the keys go through
// IsDialogMessageW as in the program's loop, the click is the button's own
// BM_CLICK, and a second thread answers the message box the way a user does.

#include "driver.h"

#include "vcl/win32/win32.h"

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

namespace test {
namespace {

HWND handleOf(const vcl::TControl& control)
{
    return static_cast<vcl::win32::Win32ControlPeer&>(control.peer()).handle();
}

std::string windowText(HWND window)
{
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return vcl::win32::toUtf8(text);
}

// The message box breaks a long run of letters with line ends of its own
// (win32_application.cpp); the messages have none: the text without them.
std::string messageText(HWND box)
{
    std::string text = windowText(GetDlgItem(box, 0xFFFF));  // the message's static text
    std::erase(text, '\n');
    return text;
}

RECT workAreaOf(HWND window)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

vcl::Bounds boundsOf(const RECT& r)
{
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

struct BoxSearch {
    HWND found = nullptr;
};

BOOL CALLBACK findBox(HWND window, LPARAM data)
{
    wchar_t name[16] = {};
    GetClassNameW(window, name, static_cast<int>(std::size(name)));
    if (lstrcmpW(name, L"#32770") == 0 && IsWindowVisible(window)) {
        reinterpret_cast<BoxSearch*>(data)->found = window;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

void prepareProcess()
{
    // What the program's manifest declares.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
}

void waitUntilShown(TForm1& /*form*/)
{
    handleEvents();
}

void handleEvents()
{
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

ErrorBox clickAnsweringBox(TForm1& form, vcl::TButton* button)
{
    ErrorBox seen;
    const HWND window = vcl::win32::formHandle(form.peer());
    const DWORD uiThread = GetCurrentThreadId();
    std::atomic<bool> done{false};
    std::thread answer([&] {
        while (!done) {
            BoxSearch search;
            EnumThreadWindows(uiThread, findBox, reinterpret_cast<LPARAM>(&search));
            if (search.found) {
                const HWND box = search.found;
                seen.shown = true;
                seen.caption = windowText(box);
                seen.text = messageText(box);
                // The icon's control is 20 on Windows, 0x440 on Wine.
                const HICON stop = LoadIconW(nullptr, IDI_HAND);
                for (int id : {20, 0x440}) {
                    const auto icon = reinterpret_cast<HICON>(SendDlgItemMessageW(box, id, STM_GETICON, 0, 0));
                    seen.stopIcon = seen.stopIcon || (icon && icon == stop);
                }
                seen.okButtonOnly = GetDlgItem(box, IDOK) && !GetDlgItem(box, IDCANCEL) && !GetDlgItem(box, IDYES)
                    && !GetDlgItem(box, IDNO) && !GetDlgItem(box, IDRETRY);
                seen.windowDisabled = !IsWindowEnabled(window);
                RECT frame{};
                GetWindowRect(box, &frame);
                const RECT area = workAreaOf(box);
                seen.withinScreenWidth = frame.left >= area.left && frame.right <= area.right;
                PostMessageW(box, WM_COMMAND, IDOK, 0);
                return;
            }
            Sleep(10);
        }
    });
    SendMessageW(handleOf(*button), BM_CLICK, 0, 0);
    handleEvents();
    done = true;
    answer.join();
    return seen;
}

void press(TForm1& form, Key key)
{
    const HWND window = vcl::win32::formHandle(form.peer());
    const WPARAM code = key == Key::Tab ? VK_TAB : VK_RETURN;
    MSG down{GetFocus(), WM_KEYDOWN, code, 1, 0, {}};
    if (!IsDialogMessageW(window, &down)) {
        TranslateMessage(&down);
        DispatchMessageW(&down);
    }
    MSG up{GetFocus(), WM_KEYUP, code, static_cast<LPARAM>(0xC0000001u), 0, {}};
    if (!IsDialogMessageW(window, &up))
        DispatchMessageW(&up);
    handleEvents();
}

void pasteInto(TForm1& form, vcl::TControl& control, Clipboard holds, const std::string& text)
{
    // Opened without an owner and emptied, the clipboard has none and no formats.
    const HWND owner = holds == Clipboard::Nothing ? nullptr : vcl::win32::formHandle(form.peer());
    for (int tries = 0; !OpenClipboard(owner) && tries < 100; ++tries)
        Sleep(10);
    EmptyClipboard();
    const auto put = [](UINT format, const void* bytes, std::size_t size) {
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
        std::memcpy(GlobalLock(block), bytes, size);
        GlobalUnlock(block);
        SetClipboardData(format, block);
    };
    if (holds == Clipboard::Text) {
        const std::wstring wide = vcl::win32::toWide(text);
        put(CF_UNICODETEXT, wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
    } else if (holds == Clipboard::Picture) {
        put(RegisterClipboardFormatW(L"PNG"), "\x89PNG\r\n", 6);
    }
    CloseClipboard();
    const HWND target = handleOf(control);
    SetFocus(target);
    // Ctrl+V as the keyboard delivers it to the control.
    MSG paste{target, WM_CHAR, 0x16, 1, 0, {}};
    if (!IsDialogMessageW(vcl::win32::formHandle(form.peer()), &paste))
        DispatchMessageW(&paste);
    handleEvents();
}

// From the window down, the topmost child under the point at each level, as
// a click finds its window; a static text, which lets clicks through, counts
// as the control it is.
bool centreReaches(TForm1& form, const vcl::TControl& control)
{
    const HWND target = handleOf(control);
    RECT r{};
    GetWindowRect(target, &r);
    const POINT centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    HWND under = vcl::win32::formHandle(form.peer());
    for (HWND child = under; child;) {
        POINT p = centre;
        ScreenToClient(under, &p);
        child = ChildWindowFromPointEx(under, p, CWP_SKIPINVISIBLE);
        if (!child || child == under)
            break;
        under = child;
    }
    return under == target || IsChild(target, under);
}

bool placesItsWindows()
{
    return true;
}

vcl::Bounds windowFrame(TForm1& form)
{
    RECT frame{};
    GetWindowRect(vcl::win32::formHandle(form.peer()), &frame);
    return boundsOf(frame);
}

vcl::Bounds workArea(TForm1& form)
{
    return boundsOf(workAreaOf(vcl::win32::formHandle(form.peer())));
}

void announceRegionalSettingsChange(TForm1& form)
{
    SendMessageW(vcl::win32::formHandle(form.peer()), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
}

}  // namespace test
