#include "dom_style.h"

#include <cstdio>
#include <string_view>

namespace vcl::dom {

std::string fontFamilies(const char* family)
{
    // The substitutes of the Qt back end: FreeSans gives the old bitmap sans
    // serif's widths most nearly, Liberation Sans keeps Arial's.
    const std::string_view name(family);
    if (name == "MS Sans Serif")
        return "\"MS Sans Serif\", FreeSans, \"Liberation Sans\", Arial, sans-serif";
    if (name == "Arial")
        return "Arial, \"Liberation Sans\", sans-serif";
    return "\"" + std::string(name) + "\", sans-serif";
}

std::string cssColour(TColor colour)
{
    // The system colours come from the page's style sheet, and so does the
    // page's own shade of a form's colour where it has one (a text readable
    // on the window's face); else the colour as the form gives it.
    switch (colour.system()) {
    case TColor::System::None: {
        char text[40];
        const auto rgb = static_cast<unsigned>(colour.rgb());
        std::snprintf(text, sizeof text, "var(--vcl-rgb-%06x, #%06x)", rgb, rgb);
        return text;
    }
    case TColor::System::Default:
        return "";
    case TColor::System::WindowText:
        return "var(--vcl-window-text)";
    case TColor::System::ActiveBorder:
        return "var(--vcl-active-border)";
    case TColor::System::InactiveBorder:
        return "var(--vcl-inactive-border)";
    case TColor::System::ScrollBar:
        return "var(--vcl-scroll-bar)";
    }
    return "";
}

}  // namespace vcl::dom
