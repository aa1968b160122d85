#pragma once
// The Qt back end's own side, for Qt code that goes beyond the form layer
// (the screenshot helper, the window tests): the widget behind a control or
// a form, and the font and colour conversions the back end uses.

#include "vcl/colours.h"
#include "vcl/controls.h"
#include "vcl/fonts.h"
#include "vcl/form.h"
#include "vcl/scaling.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

class QPaintDevice;

namespace vcl::qt {

QWidget* widget(const TControl& control);
QWidget* widget(const TForm& form);

template <class Widget>
Widget* widget(const TControl* control)
{
    return control ? qobject_cast<Widget*>(widget(*control)) : nullptr;
}

// A point size, so that Qt scales it to the screen's resolution.
QFont toQFont(const TFontStyle& style);

// Makes the families the form asks for resolve on machines that lack them
// (every Linux one) to a metric-compatible installed family. Idempotent.
void installFontSubstitutes();

// The window font's height on `screen` against its height at 96 pixels per
// inch: identity on a 96 ppi screen whatever family the name resolves to.
// Qt's logical pixels already include the device pixel ratio, so this only
// departs from 1 where the logical resolution itself differs.
ScaleFactor fontScale(const QFont& font, const QPaintDevice* screen);

// A fixed colour, or the system colour from the palette.
QColor toQColor(TColor colour, const QPalette& palette);

}  // namespace vcl::qt
