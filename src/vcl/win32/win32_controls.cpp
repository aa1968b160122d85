#include "win32.h"

#include "vcl/controls.h"
#include "vcl/pasted_text.h"

#include <commctrl.h>

namespace vcl::win32 {
namespace {

int nextControlId = 100;  // clear of IDOK and IDCANCEL, which Enter and Esc send

// The parts every kind shares: a child window and the colours it is painted in.
class Peer : public Win32ControlPeer {
public:
    Peer(HWND parent, FormContext& form, const wchar_t* windowClass, DWORD style, DWORD exStyle) : form_(form)
    {
        handle_ = CreateWindowExW(exStyle, windowClass, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(nextControlId++)),
                                  GetModuleHandleW(nullptr), nullptr);
        SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~Peer() override
    {
        if (handle_) {
            SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
            DestroyWindow(handle_);
        }
    }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    HWND handle() const override { return handle_; }

    void setName(const std::string&) override {}
    // Windows names a field after the label before it; nothing to add.
    void setAccessibleName(const std::string&) override {}
    void setFont(const TFontStyle& style) override
    {
        font_ = form_.font(style);
        SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    }
    void setColours(TColor text, TColor background) override
    {
        text_ = toColorRef(text);
        ownBackground_ = !background.isDefault();
        if (ownBackground_)
            background_ = toColorRef(background);
        InvalidateRect(handle_, nullptr, TRUE);
    }
    void setBounds(const Bounds& b) override
    {
        SetWindowPos(handle_, nullptr, b.left, b.top, b.width, b.height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    Bounds bounds() const override
    {
        RECT r{};
        GetWindowRect(handle_, &r);
        MapWindowPoints(HWND_DESKTOP, GetParent(handle_), reinterpret_cast<POINT*>(&r), 2);
        return {r.left, r.top, r.right - r.left, r.bottom - r.top};
    }
    std::string text() const override
    {
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(handle_)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(GetWindowTextW(handle_, text.data(), static_cast<int>(text.size()))));
        return toUtf8(text);
    }
    void setText(std::string_view text) override { SetWindowTextW(handle_, toWide(text).c_str()); }
    bool acceptsFocus() const override { return (GetWindowLongW(handle_, GWL_STYLE) & WS_TABSTOP) != 0; }
    bool hasFocus() const override { return GetFocus() == handle_; }
    void setFocus() override { SetFocus(handle_); }

    // The background a control without its own shows: its parent's.
    COLORREF backgroundColour() const
    {
        if (ownBackground_)
            return background_;
        const auto* parent = dynamic_cast<const Peer*>(peerOf(GetParent(handle_)));
        return parent ? parent->backgroundColour() : form_.background();
    }

    HBRUSH colours(HDC dc) override
    {
        SetTextColor(dc, text_);
        const COLORREF background = backgroundColour();
        SetBkColor(dc, background);
        return form_.brush(background);
    }

protected:
    FormContext& form_;
    HWND handle_ = nullptr;
    HFONT font_ = nullptr;
    COLORREF text_ = 0;
    COLORREF background_ = 0;
    bool ownBackground_ = false;
};

// A label takes the size of its text.
class LabelPeer : public Peer {
public:
    LabelPeer(HWND parent, FormContext& form) : Peer(parent, form, L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0) {}
    void setText(std::string_view text) override
    {
        Peer::setText(text);
        const std::wstring wide = toWide(text);
        HDC dc = GetDC(handle_);
        HGDIOBJ old = SelectObject(dc, font_);
        // Measured as the control draws it.
        RECT r{};
        DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &r, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, old);
        ReleaseDC(handle_, dc);
        SetWindowPos(handle_, nullptr, 0, 0, r.right, metrics.tmHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
};

// The clipboard's text, empty when it holds none (or another program holds
// it open).
std::wstring clipboardText(HWND window)
{
    std::wstring text;
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(window))
        return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            // Up to the terminating null, never past the block.
            const std::size_t room = GlobalSize(data) / sizeof(wchar_t);
            std::size_t length = 0;
            while (length < room && chars[length] != L'\0')
                ++length;
            text.assign(chars, length);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

// Ctrl+V, Shift+Insert and the context menu's Paste all send WM_PASTE: the
// field takes the text as one line (vcl/pasted_text.h), and nothing when the
// clipboard holds no text.
LRESULT CALLBACK editProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_PASTE) {
        if ((GetWindowLongW(window, GWL_STYLE) & ES_READONLY) != 0)
            return 0;
        const std::string line = asOneLine(toUtf8(clipboardText(window)));
        if (!line.empty())
            SendMessageW(window, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(toWide(line).c_str()));
        return 0;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

// An entry field: the window's colour behind, no length limit.
class EditPeer : public Peer {
public:
    EditPeer(HWND parent, FormContext& form)
        : Peer(parent, form, L"EDIT", WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE)
    {
        SendMessageW(handle_, EM_SETLIMITTEXT, 0, 0);
        SetWindowSubclass(handle_, editProc, 1, 0);
    }
    ~EditPeer() override { RemoveWindowSubclass(handle_, editProc, 1); }
    EditPeer(const EditPeer&) = delete;
    EditPeer& operator=(const EditPeer&) = delete;
    HBRUSH colours(HDC dc) override
    {
        if (ownBackground_)
            return Peer::colours(dc);
        SetTextColor(dc, text_);
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return GetSysColorBrush(COLOR_WINDOW);
    }
};

// Tab leaves the box instead of typing a tab; Enter still breaks the line.
LRESULT CALLBACK memoProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_GETDLGCODE) {
        LRESULT code = DefSubclassProc(window, message, wParam, lParam);
        const auto* msg = reinterpret_cast<const MSG*>(lParam);
        if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_TAB)
            code &= ~(DLGC_WANTTAB | DLGC_WANTALLKEYS);
        return code;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

// A result box: centred, word-wrapped lines without scroll bars, editable.
// Without ES_AUTOVSCROLL the box would refuse a second line, typed or pasted.
class MemoPeer : public Peer {
public:
    MemoPeer(HWND parent, FormContext& form)
        : Peer(parent, form, L"EDIT", WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_CENTER | ES_WANTRETURN,
               WS_EX_CLIENTEDGE)
    {
        SendMessageW(handle_, EM_SETLIMITTEXT, 0, 0);
        SetWindowSubclass(handle_, memoProc, 1, 0);
    }
    ~MemoPeer() override { RemoveWindowSubclass(handle_, memoProc, 1); }
    MemoPeer(const MemoPeer&) = delete;
    MemoPeer& operator=(const MemoPeer&) = delete;

    // The edit control breaks lines with CR LF; the form layer with LF.
    std::string text() const override
    {
        std::string text = Peer::text();
        std::string out;
        for (char c : text)
            if (c != '\r')
                out += c;
        return out;
    }
    void setText(std::string_view text) override
    {
        std::string crlf;
        for (char c : text) {
            if (c == '\n')
                crlf += '\r';
            crlf += c;
        }
        Peer::setText(crlf);
    }
};

// A push button drawn by us, so that its caption takes its colour; an owner-
// drawn button is never a default button, so Enter never presses it.
class ButtonPeer : public Peer {
public:
    ButtonPeer(HWND parent, FormContext& form, TButton* button)
        : Peer(parent, form, L"BUTTON", WS_TABSTOP | BS_OWNERDRAW, 0), button_(button)
    {}
    TButton* button() const override { return button_; }
    void drawItem(const DRAWITEMSTRUCT& item) override
    {
        RECT r = item.rcItem;
        const bool pushed = (item.itemState & ODS_SELECTED) != 0;
        DrawFrameControl(item.hDC, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
        const std::wstring caption = toWide(text());
        SetBkMode(item.hDC, TRANSPARENT);
        SetTextColor(item.hDC, text_);
        HGDIOBJ old = SelectObject(item.hDC, font_);
        RECT textRect = r;
        if (pushed)
            OffsetRect(&textRect, 1, 1);
        DrawTextW(item.hDC, caption.c_str(), static_cast<int>(caption.size()), &textRect,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(item.hDC, old);
        if (item.itemState & ODS_FOCUS) {
            InflateRect(&r, -4, -4);
            DrawFocusRect(item.hDC, &r);
        }
    }

private:
    TButton* button_;
};

// The raised panel and the framed group: small container windows.
class ContainerPeer : public Peer {
public:
    ContainerPeer(HWND parent, FormContext& form, UINT edge)
        : Peer(parent, form, kContainerClass, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT), edge_(edge)
    {}
    void paint(HDC dc)
    {
        RECT r{};
        GetClientRect(handle_, &r);
        FillRect(dc, &r, form_.brush(backgroundColour()));
        DrawEdge(dc, &r, edge_, BF_RECT);
    }

private:
    UINT edge_;
};

LRESULT CALLBACK containerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (handleChildMessage(message, wParam, lParam, result))
        return result;
    if (message == WM_ERASEBKGND) {
        if (auto* container = dynamic_cast<ContainerPeer*>(peerOf(window))) {
            container->paint(reinterpret_cast<HDC>(wParam));
            return TRUE;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

const wchar_t kContainerClass[] = L"WiekolaContainer";

void registerContainerClass()
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = containerProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = kContainerClass;
    RegisterClassExW(&wc);
}

Win32ControlPeer* peerOf(HWND window)
{
    if (!window)
        return nullptr;
    wchar_t name[32] = {};
    GetClassNameW(window, name, static_cast<int>(std::size(name)));
    // Only our own controls carry a peer; the form keeps its own pointer.
    if (lstrcmpW(name, kFormClass) == 0)
        return nullptr;
    return reinterpret_cast<Win32ControlPeer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

std::unique_ptr<Win32ControlPeer> createControlPeer(Kind kind, HWND parent, FormContext& form, TButton* button)
{
    switch (kind) {
    case Kind::Label:
        return std::make_unique<LabelPeer>(parent, form);
    case Kind::Edit:
        return std::make_unique<EditPeer>(parent, form);
    case Kind::Memo:
        return std::make_unique<MemoPeer>(parent, form);
    case Kind::Button:
        return std::make_unique<ButtonPeer>(parent, form, button);
    case Kind::Panel:
        return std::make_unique<ContainerPeer>(parent, form, static_cast<UINT>(BDR_RAISEDINNER));
    case Kind::GroupBox:
        return std::make_unique<ContainerPeer>(parent, form, static_cast<UINT>(EDGE_ETCHED));
    }
    return nullptr;
}

bool handleChildMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message) {
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        if (auto* peer = peerOf(reinterpret_cast<HWND>(lParam))) {
            result = reinterpret_cast<LRESULT>(peer->colours(reinterpret_cast<HDC>(wParam)));
            return true;
        }
        return false;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED && lParam) {
            auto* peer = peerOf(reinterpret_cast<HWND>(lParam));
            if (TButton* button = peer ? peer->button() : nullptr) {
                button->Click();  // shows its own errors: none unwinds through Windows
                result = 0;
                return true;
            }
        }
        return false;
    case WM_DRAWITEM:
        if (auto* peer = peerOf(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem)) {
            peer->drawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            result = TRUE;
            return true;
        }
        return false;
    default:
        return false;
    }
}

}  // namespace vcl::win32
