#include "qt.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>

#include <cmath>

namespace vcl::qt {

QFont toQFont(const TFontSpec& spec)
{
    QFont font(QString::fromUtf8(spec.family));
    font.setPointSizeF(std::abs(spec.height) * 72.0 / kDesignDpi);
    font.setBold(spec.bold);
    return font;
}

void installFontSubstitutes()
{
    static const bool installed = [] {
        // Liberation Sans (fonts-liberation) keeps Arial's metrics; it is also
        // the nearest installed match for the old bitmap sans serif.
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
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
