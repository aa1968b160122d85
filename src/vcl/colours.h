#pragma once
// Colours as the form definition names them: fixed RGB values, or one of the
// user's system colours, which the back end looks up.

#include <cstdint>

namespace vcl {

class TColor {
public:
    enum class System { None, Default, WindowText, ActiveBorder, InactiveBorder, ScrollBar };

    constexpr explicit TColor(std::uint32_t rgb) : rgb_(rgb), system_(System::None) {}
    constexpr explicit TColor(System system) : rgb_(0), system_(system) {}

    // Whether the control keeps the colour its kind already has.
    constexpr bool isDefault() const { return system_ == System::Default; }
    constexpr System system() const { return system_; }
    constexpr std::uint32_t rgb() const { return rgb_; }  // 0xRRGGBB; for System::None
    constexpr int red() const { return static_cast<int>((rgb_ >> 16) & 0xFFu); }
    constexpr int green() const { return static_cast<int>((rgb_ >> 8) & 0xFFu); }
    constexpr int blue() const { return static_cast<int>(rgb_ & 0xFFu); }

    friend constexpr bool operator==(const TColor&, const TColor&) = default;

private:
    std::uint32_t rgb_;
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
