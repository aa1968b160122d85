#pragma once
// Fonts as the form definition gives them: a family asked for by name and a
// height in pixels at the design resolution of 96 pixels per inch.

namespace vcl {

inline constexpr int kDesignDpi = 96;

struct TFontStyle {
    const char* family;
    int height;  // negative: character height in pixels at 96 pixels per inch
    bool bold;
};

}  // namespace vcl
