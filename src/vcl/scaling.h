#pragma once
// Integer geometry of the form: the screen-resolution scale, made smaller for
// a screen too small for it, and the rule that keeps a control's centre at
// the same fraction of the client area.

namespace vcl {

// number × numerator ÷ denominator, rounded to the nearest integer (halves
// away from zero), without intermediate overflow for window-sized values.
int mulDiv(int number, int numerator, int denominator);

struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

// The ratio between the window font's height on this screen and at the design
// resolution; every design place and size is multiplied by it.
struct ScaleFactor {
    int measured = 1;
    int design = 1;

    int apply(int value) const { return mulDiv(value, measured, design); }
    Bounds apply(const Bounds& b) const { return {apply(b.left), apply(b.top), apply(b.width), apply(b.height)}; }
    friend bool operator==(const ScaleFactor&, const ScaleFactor&) = default;
};

// The scale of a window whose design client area is `width` × `height` on a
// screen with `room` for a client area (its work area less the window's
// frame): `scale` where the window so scaled fits, else the largest smaller
// scale at which it does. One factor for places, sizes and fonts, so that a
// window too large for its screen is its design made smaller, never a
// squeezed one whose controls run into each other.
ScaleFactor fitWithin(ScaleFactor scale, int width, int height, const Bounds& room);

// One axis of the centre rule: the new start of a control of `size` whose
// design start was `designStart` in a client extent of `designExtent`, once
// the client measures `newExtent`. Halves of the size are rounded down.
int keepCentre(int designStart, int size, int designExtent, int newExtent);

// A window's place moved as little as it takes to lie within `area` (the
// screen's work area); one larger than the area starts at its top left.
Bounds placeWithin(const Bounds& window, const Bounds& area);

}  // namespace vcl
