#include "qt.h"

namespace vcl::qt {

QColor toQColor(TColor colour, const QPalette& palette)
{
    // The palette has no window-border or scroll-bar roles: the closest ones
    // it has stand in for them.
    switch (colour.system()) {
    case TColor::System::None:
        return QColor::fromRgb(colour.rgb());
    case TColor::System::Default:
    case TColor::System::WindowText:
        return palette.color(QPalette::Active, QPalette::WindowText);
    case TColor::System::ActiveBorder:
        return palette.color(QPalette::Active, QPalette::Window);
    case TColor::System::InactiveBorder:
        return palette.color(QPalette::Inactive, QPalette::Window);
    case TColor::System::ScrollBar:
        return palette.color(QPalette::Active, QPalette::Button);
    }
    return {};
}

}  // namespace vcl::qt
