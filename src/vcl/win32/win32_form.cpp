#include "win32.h"

#include "vcl/application.h"

#include <cwchar>
#include <map>
#include <optional>
#include <set>

namespace vcl {
namespace win32 {
namespace {

constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = WS_EX_CONTROLPARENT;

}  // namespace

const wchar_t kFormClass[] = L"WiekolaForm";

class Win32FormPeer : public FormPeer, public FormContext {
public:
    explicit Win32FormPeer(FormEvents& events) : events_(events)
    {
        registerWindowClasses();
        CreateWindowExW(kFormExStyle, kFormClass, L"", kFormStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, nullptr, nullptr, GetModuleHandleW(nullptr), this);
    }
    ~Win32FormPeer() override
    {
        if (handle_) {
            SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
            DestroyWindow(handle_);
        }
        for (const auto& [colour, brush] : brushes_)
            DeleteObject(brush);
    }
    Win32FormPeer(const Win32FormPeer&) = delete;
    Win32FormPeer& operator=(const Win32FormPeer&) = delete;

    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_NCCREATE) {
            auto* peer = static_cast<Win32FormPeer*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
            peer->handle_ = window;
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(peer));
        }
        auto* peer = reinterpret_cast<Win32FormPeer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (!peer)
            return DefWindowProcW(window, message, wParam, lParam);
        // No error may unwind through Windows' own code.
        try {
            LRESULT result = 0;
            if (peer->handle(message, wParam, lParam, result))
                return result;
        } catch (...) {
            if (Application)
                Application->ShowException(std::current_exception());
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    HWND window() const override { return handle_; }
    void endLoopOnClose() { endsLoop_ = true; }

    // FormContext
    HFONT font(const TFontStyle& style) override { return fonts_.get(style, fontSize()); }
    HBRUSH brush(COLORREF colour) override
    {
        auto& brush = brushes_[colour];
        if (!brush)
            brush = CreateSolidBrush(colour);
        return brush;
    }
    COLORREF background() const override { return background_; }

    // FormPeer
    std::unique_ptr<ControlPeer> createControl(Kind kind, ControlPeer* parent, TButton* button) override
    {
        HWND parentWindow = parent ? static_cast<Win32ControlPeer*>(parent)->handle() : handle_;
        return createControlPeer(kind, parentWindow, *this, button);
    }
    void setCaption(std::string_view text) override { SetWindowTextW(handle_, toWide(text).c_str()); }
    std::string caption() const override
    {
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(handle_)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(GetWindowTextW(handle_, text.data(), static_cast<int>(text.size()))));
        return toUtf8(text);
    }
    void setFont(const TFontStyle& style) override
    {
        SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font(style)), FALSE);
    }
    void setColour(TColor colour) override
    {
        background_ = toColorRef(colour);
        InvalidateRect(handle_, nullptr, TRUE);
    }
    ScaleFactor fontScale(const TFontStyle& style) const override
    {
        auto& fonts = const_cast<FontCache&>(fonts_);
        const int design = fontHeight(fonts.get(style, {}));
        const int measured = fontHeight(fonts.get(style, resolution()));
        if (design <= 0 || measured <= 0)
            return {};
        return {measured, design};
    }
    std::optional<Bounds> clientRoom() const override
    {
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        if (!GetMonitorInfoW(MonitorFromWindow(handle_, MONITOR_DEFAULTTONEAREST), &monitor))
            return std::nullopt;
        RECT frame{0, 0, 0, 0};
        adjustWindowRect(frame, kFormStyle, kFormExStyle, dpiOf(handle_));
        const RECT& work = monitor.rcWork;
        return Bounds{0, 0, (work.right - work.left) - (frame.right - frame.left),
                      (work.bottom - work.top) - (frame.bottom - frame.top)};
    }
    void scaleFonts(std::optional<ScaleFactor> scale) override { fit_ = scale; }
    void setClientSize(int width, int height) override
    {
        RECT r{0, 0, width, height};
        adjustWindowRect(r, kFormStyle, kFormExStyle, dpiOf(handle_));
        SetWindowPos(handle_, nullptr, 0, 0, r.right - r.left, r.bottom - r.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    int clientWidth() const override
    {
        RECT r{};
        GetClientRect(handle_, &r);
        return r.right;
    }
    int clientHeight() const override
    {
        RECT r{};
        GetClientRect(handle_, &r);
        return r.bottom;
    }
    // Within the work area of the screen the place is on: a window scaled
    // to a high resolution may not fit beside its design place.
    void moveTo(int left, int top) override
    {
        RECT now{};
        GetWindowRect(handle_, &now);
        const RECT wanted{left, top, left + now.right - now.left, top + now.bottom - now.top};
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        Bounds place{left, top, wanted.right - wanted.left, wanted.bottom - wanted.top};
        if (GetMonitorInfoW(MonitorFromRect(&wanted, MONITOR_DEFAULTTONEAREST), &monitor)) {
            const RECT& work = monitor.rcWork;
            place = placeWithin(place, {work.left, work.top, work.right - work.left, work.bottom - work.top});
        }
        SetWindowPos(handle_, nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Tab follows the order of the windows among their siblings: each
    // control, and each container on the way to it, goes after the ones
    // placed before it.
    void setTabOrder(const std::vector<ControlPeer*>& order) override
    {
        std::map<HWND, HWND> lastPlaced;  // parent → last child placed
        std::set<HWND> placed;
        for (ControlPeer* control : order) {
            std::vector<HWND> path;
            for (HWND w = static_cast<Win32ControlPeer*>(control)->handle(); w && w != handle_; w = GetParent(w))
                path.insert(path.begin(), w);
            for (HWND w : path) {
                if (!placed.insert(w).second)
                    continue;
                const HWND parent = GetParent(w);
                const auto last = lastPlaced.find(parent);
                SetWindowPos(w, last == lastPlaced.end() ? HWND_TOP : last->second, 0, 0, 0, 0,
                             SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
                lastPlaced[parent] = w;
            }
        }
    }
    void show() override
    {
        ShowWindow(handle_, SW_SHOW);
        UpdateWindow(handle_);
    }
    bool isVisible() const override { return IsWindowVisible(handle_) != FALSE; }
    void close() override { SendMessageW(handle_, WM_CLOSE, 0, 0); }

private:
    ScaleFactor resolution() const { return {static_cast<int>(dpiOf(handle_)), kDesignDpi}; }
    // The fonts' scale: the resolution's, or the form's smaller one.
    ScaleFactor fontSize() const { return fit_.value_or(resolution()); }

    bool handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
    {
        if (handleChildMessage(message, wParam, lParam, result))
            return true;
        switch (message) {
        case WM_ERASEBKGND: {
            RECT r{};
            GetClientRect(handle_, &r);
            FillRect(reinterpret_cast<HDC>(wParam), &r, brush(background_));
            result = TRUE;
            return true;
        }
        case WM_SIZE:
            if (wParam != SIZE_MINIMIZED)
                events_.clientResized(LOWORD(lParam), HIWORD(lParam));
            return true;
        case WM_DPICHANGED: {
            // Fonts and places first, at the new resolution; the window then
            // takes the size Windows suggests, and the centres follow it.
            events_.resolutionChanged();
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            SetWindowPos(handle_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                         suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
            return true;
        }
        case WM_SETTINGCHANGE:
            if (lParam && std::wcscmp(reinterpret_cast<const wchar_t*>(lParam), L"intl") == 0)
                events_.regionalSettingsChanged();
            return false;
        case WM_CLOSE:
            // The window lives on until its form goes; closing only hides it.
            ShowWindow(handle_, SW_HIDE);
            if (endsLoop_)
                PostQuitMessage(0);
            return true;
        default:
            return false;
        }
    }

    FormEvents& events_;
    HWND handle_ = nullptr;
    FontCache fonts_;
    std::optional<ScaleFactor> fit_;
    std::map<COLORREF, HBRUSH> brushes_;
    COLORREF background_ = GetSysColor(COLOR_BTNFACE);
    bool endsLoop_ = false;
};

void registerWindowClasses()
{
    static const bool registered = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = &Win32FormPeer::windowProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        // The program's icon (resource 1), when it is linked in.
        wc.hIcon = LoadIconW(wc.hInstance, MAKEINTRESOURCEW(1));
        wc.hIconSm = static_cast<HICON>(LoadImageW(wc.hInstance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                   GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
        wc.lpszClassName = kFormClass;
        RegisterClassExW(&wc);
        registerContainerClass();
        return true;
    }();
    (void)registered;
}

HWND formHandle(const FormPeer& form)
{
    return static_cast<const Win32FormPeer&>(form).window();
}

void endLoopOnClose(FormPeer& form)
{
    static_cast<Win32FormPeer&>(form).endLoopOnClose();
}

}  // namespace win32

std::unique_ptr<FormPeer> createFormPeer(FormEvents& events)
{
    return std::make_unique<win32::Win32FormPeer>(events);
}

}  // namespace vcl
