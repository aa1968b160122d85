#include "qt.h"
#include "qt_controls.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vcl::qt {

QFont toQFont(const TFontStyle& style)
{
    QFont font(QString::fromUtf8(style.family));
    font.setPointSizeF(std::abs(style.height) * 72.0 / kDesignDpi);
    font.setBold(style.bold);
    return font;
}

QFont FontSizing::font(const TFontStyle& style) const
{
    QFont font = toQFont(style);
    if (scale_)
        font.setPixelSize(std::max(1, scale_->apply(std::abs(style.height))));
    return font;
}

void installFontSubstitutes()
{
    static const bool installed = [] {
        // Of Debian's TrueType faces with every Polish letter, FreeSans
        // (fonts-freefont-ttf) gives the labels the old bitmap sans serif's
        // widths most nearly (scripts/measure-fonts.sh); Liberation Sans
        // (fonts-liberation) keeps Arial's metrics and stands in for both.
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("FreeSans"), QStringLiteral("Liberation Sans")});
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        return true;
    }();
    (void)installed;
}

ScaleFactor fontScale(const QFont& font, const QPaintDevice* screen)
{
    QImage designDevice(1, 1, QImage::Format_RGB32);
    const int dotsPerMeter = static_cast<int>(std::lround(kDesignDpi / 0.0254));
    designDevice.setDotsPerMeterX(dotsPerMeter);
    designDevice.setDotsPerMeterY(dotsPerMeter);
    const int design = QFontMetrics(font, &designDevice).height();
    const int measured = screen ? QFontMetrics(font, screen).height() : design;
    if (design <= 0 || measured <= 0)
        return {};
    return {measured, design};
}

}  // namespace vcl::qt
