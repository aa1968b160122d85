#pragma once
// Colours as the form definition names them: fixed RGB values, or one of the
// user's system colours taken from the widget palette.

#include <QColor>
#include <QPalette>

#include <cstdint>

namespace vcl {

class TColor {
public:
    enum class System { None, Default, WindowText, ActiveBorder, InactiveBorder, ScrollBar };

    constexpr explicit TColor(std::uint32_t rgb) : rgb_(rgb), system_(System::None) {}
    constexpr explicit TColor(System system) : rgb_(0), system_(system) {}

    // Whether the control keeps the colour its kind already has.
    constexpr bool isDefault() const { return system_ == System::Default; }
    QColor toQColor(const QPalette& palette) const;

    friend constexpr bool operator==(const TColor&, const TColor&) = default;

private:
    std::uint32_t rgb_;  // 0xRRGGBB
    System system_;
};

inline constexpr TColor clDefault{TColor::System::Default};
inline constexpr TColor clWindowText{TColor::System::WindowText};
inline constexpr TColor clActiveBorder{TColor::System::ActiveBorder};
inline constexpr TColor clInactiveBorder{TColor::System::InactiveBorder};
inline constexpr TColor clScrollBar{TColor::System::ScrollBar};
inline constexpr TColor clSilver{0xC0C0C0u};
inline constexpr TColor clBlue{0x0000FFu};
inline constexpr TColor clGreen{0x008000u};
inline constexpr TColor clRed{0xFF0000u};
inline constexpr TColor clMaroon{0x800000u};

}  // namespace vcl
