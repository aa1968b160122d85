#pragma once
// Fonts as the form definition gives them: a family asked for by name and a
// height in pixels at the design resolution of 96 pixels per inch.

#include "scaling.h"

#include <QFont>

class QPaintDevice;

namespace vcl {

inline constexpr int kDesignDpi = 96;

struct TFontSpec {
    const char* family;
    int height;  // negative: character height in pixels at 96 pixels per inch
    bool bold;

    // A point size, so that Qt scales it to the screen's resolution.
    QFont toQFont() const;
};

// Makes the families the form asks for resolve on machines that lack them
// (every Linux one) to a metric-compatible installed family. Idempotent.
void installFontSubstitutes();

// The window font's height on `screen` against its height at 96 pixels per
// inch: identity on a 96 ppi screen whatever family the name resolves to.
// Qt's logical pixels already include the device pixel ratio, so this only
// departs from 1 where the logical resolution itself differs.
ScaleFactor fontScale(const QFont& font, const QPaintDevice* screen);

}  // namespace vcl
