#include "win32.h"

#include <cstdlib>
#include <cstring>

namespace vcl::win32 {

std::wstring windowsFace(const char* family)
{
    if (std::strcmp(family, "MS Sans Serif") == 0)
        return L"Microsoft Sans Serif";
    return toWide(family);
}

FontCache::~FontCache()
{
    for (const auto& [key, font] : fonts_)
        DeleteObject(font);
}

HFONT FontCache::get(const TFontStyle& style, ScaleFactor scale)
{
    const auto key = std::make_tuple(std::string(style.family), style.height, style.bold, scale.measured, scale.design);
    if (const auto found = fonts_.find(key); found != fonts_.end())
        return found->second;
    // A negative height asks for the character height in pixels, here at
    // the window's scale.
    const int height = -scale.apply(std::abs(style.height));
    const std::wstring face = windowsFace(style.family);
    HFONT font = CreateFontW(height, 0, 0, 0, style.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, EASTEUROPE_CHARSET,
                             OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_SWISS,
                             face.c_str());
    fonts_.emplace(key, font);
    return font;
}

int fontHeight(HFONT font)
{
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return metrics.tmHeight;
}

COLORREF toColorRef(TColor colour)
{
    switch (colour.system()) {
    case TColor::System::None:
        return RGB(colour.red(), colour.green(), colour.blue());
    case TColor::System::Default:
    case TColor::System::WindowText:
        return GetSysColor(COLOR_WINDOWTEXT);
    case TColor::System::ActiveBorder:
        return GetSysColor(COLOR_ACTIVEBORDER);
    case TColor::System::InactiveBorder:
        return GetSysColor(COLOR_INACTIVEBORDER);
    case TColor::System::ScrollBar:
        return GetSysColor(COLOR_SCROLLBAR);
    }
    return 0;
}

}  // namespace vcl::win32
