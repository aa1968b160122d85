#include "colours.h"

namespace vcl {

QColor TColor::toQColor(const QPalette& palette) const
{
    // The palette has no window-border or scroll-bar roles: the closest ones
    // it has stand in for them.
    switch (system_) {
    case System::None:
        return QColor::fromRgb(rgb_);
    case System::Default:
    case System::WindowText:
        return palette.color(QPalette::Active, QPalette::WindowText);
    case System::ActiveBorder:
        return palette.color(QPalette::Active, QPalette::Window);
    case System::InactiveBorder:
        return palette.color(QPalette::Inactive, QPalette::Window);
    case System::ScrollBar:
        return palette.color(QPalette::Active, QPalette::Button);
    }
    return {};
}

}  // namespace vcl
