#pragma once
// The Win32 back end's shared parts: UTF-8/UTF-16 text, the peers' window
// handles, and the fonts and colours of the form's controls.

#include "text/wide.h"
#include "vcl/peer.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

namespace vcl::win32 {

using text::toUtf8;
using text::toWide;

// The resolution a window is shown at (96 when the system cannot tell); the
// system's resolution on a Windows without per-monitor resolutions.
UINT dpiOf(HWND window);

// AdjustWindowRectEx at the resolution `dpi` where Windows can.
void adjustWindowRect(RECT& rect, DWORD style, DWORD exStyle, UINT dpi);

// The face asked for on Windows: the TrueType faces that exist there, never
// the bitmap "MS Sans Serif", whose Wine stand-in lacks Polish letters.
std::wstring windowsFace(const char* family);

// Fonts made once per face, height, weight and scale (the resolution over 96,
// or the smaller scale of a window made to fit its screen); kept until the
// form goes.
class FontCache {
public:
    FontCache() = default;
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    HFONT get(const TFontStyle& style, ScaleFactor scale);

private:
    std::map<std::tuple<std::string, int, bool, int, int>, HFONT> fonts_;
};

// The height the font measures (tmHeight) in pixels.
int fontHeight(HFONT font);

// A fixed colour, or the user's system colour.
COLORREF toColorRef(TColor colour);

class Win32ControlPeer : public ControlPeer {
public:
    virtual HWND handle() const = 0;
    // The colours to paint with when the control asks its parent.
    virtual HBRUSH colours(HDC dc) = 0;
    virtual TButton* button() const { return nullptr; }
    virtual void drawItem(const DRAWITEMSTRUCT&) {}
};

// The peer a control window belongs to, or null.
Win32ControlPeer* peerOf(HWND window);

// What the form gives its controls.
class FormContext {
public:
    virtual HFONT font(const TFontStyle& style) = 0;
    virtual HBRUSH brush(COLORREF colour) = 0;
    virtual COLORREF background() const = 0;
    virtual HWND window() const = 0;

protected:
    ~FormContext() = default;
};

std::unique_ptr<Win32ControlPeer> createControlPeer(Kind kind, HWND parent, FormContext& form, TButton* button);

// The handling a container (the form, a panel, a group) gives its children's
// notifications; true when the message was handled, with `result` set.
bool handleChildMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

// Registers the window classes of the form and its containers (once).
void registerWindowClasses();
void registerContainerClass();

// The form's window; a form whose window closes ends the message loop.
HWND formHandle(const FormPeer& form);
void endLoopOnClose(FormPeer& form);
extern const wchar_t kFormClass[];
extern const wchar_t kContainerClass[];

}  // namespace vcl::win32
