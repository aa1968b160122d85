// Resizing keeps centres in proportion; another screen resolution scales the
// whole design by the window font's height.

#include "window_helpers.h"

#include "vcl/fonts.h"
#include "vcl/qt/qt.h"
#include "vcl/scaling.h"

#include <QImage>

#include <cmath>

using namespace test;

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void resizeKeepsCentresInProportion_data();
    void resizeKeepsCentresInProportion();
    void bannerAndGroupContentsKeepTheirPlaces();
    void roundingToNearest_data();
    void roundingToNearest();
    void fontScaleIsOneAtDesignResolution_data();
    void fontScaleIsOneAtDesignResolution();
    void fontScaleFollowsResolution();
    void scaleAppliesToEveryPlaceAndSize();
    void windowIsPlacedWithinTheWorkArea_data();
    void windowIsPlacedWithinTheWorkArea();
    void scaleFitsTheScreen_data();
    void scaleFitsTheScreen();
};

void LayoutTest::resizeKeepsCentresInProportion_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("wider: entry") << QSize(786, 561) << "dochod_brutto" << QPoint(93, 75);
    QTest::newRow("wider: button") << QSize(786, 561) << "obliczenia" << QPoint(449, 55);
    // centre 500 × 600 ÷ 686 = 437.3 → 437, less 124
    QTest::newRow("narrower: button") << QSize(600, 561) << "obliczenia" << QPoint(313, 55);
    // centre (103 + 211) × 661 ÷ 561 = 369.97 → 370, less 211
    QTest::newRow("taller: group") << QSize(686, 661) << "wyniki" << QPoint(360, 159);
    // a label: its design centre (125 + 76, 248 + 6), whatever its text measures
    QTest::newRow("both: label") << QSize(786, 661) << "opis_lata_at" << QPoint(154, 293);
    QTest::newRow("back to design") << QSize(686, 561) << "miesiace_szkola" << QPoint(150, 470);
}

void LayoutTest::resizeKeepsCentresInProportion()
{
    QFETCH(QSize, client);
    QFETCH(QString, name);
    QFETCH(QPoint, place);
    const auto form = freshWindow();
    QWidget* control = named(*form, name);
    const QSize size = control->size();
    window(*form)->resize(client);
    QCOMPARE(control->pos(), place);
    QCOMPARE(control->size(), size);
}

void LayoutTest::bannerAndGroupContentsKeepTheirPlaces()
{
    const auto form = freshWindow();
    window(*form)->resize(900, 700);
    QCOMPARE(named(*form, "odezwa_panel")->geometry(), QRect(0, 0, 689, 49));
    QCOMPARE(named(*form, "odezwa")->pos(), QPoint(74, 7));
    QCOMPARE(named(*form, "podstawa")->geometry(), QRect(2, 95, 277, 26));
    QCOMPARE(named(*form, "opis_podstawa")->pos(), QPoint(35, 80));
}

void LayoutTest::roundingToNearest_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<int>("result");
    QTest::newRow("down") << 156 << 786 << 686 << 179;  // 178.74
    QTest::newRow("half up") << 1 << 1 << 2 << 1;
    QTest::newRow("half of a negative") << -1 << 1 << 2 << -1;
    QTest::newRow("exact") << 70 << 13 << 13 << 70;
    QTest::newRow("no divisor") << 5 << 1 << 0 << 0;
}

void LayoutTest::roundingToNearest()
{
    QFETCH(int, number);
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(int, result);
    QCOMPARE(vcl::mulDiv(number, numerator, denominator), result);
}

namespace {

QImage deviceAt(int dpi)
{
    QImage image(1, 1, QImage::Format_RGB32);
    const int dotsPerMeter = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

}  // namespace

// The substitute does not measure 13 pixels, yet a 96 ppi screen scales nothing.
void LayoutTest::fontScaleIsOneAtDesignResolution_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("asked for") << "MS Sans Serif";
    QTest::newRow("banner") << "Arial";
    QTest::newRow("another") << "DejaVu Sans";
}

void LayoutTest::fontScaleIsOneAtDesignResolution()
{
    QFETCH(QString, family);
    vcl::qt::installFontSubstitutes();
    const QByteArray name = family.toUtf8();
    const QFont font = vcl::qt::toQFont(vcl::TFontStyle{name.constData(), -11, false});
    const QImage screen = deviceAt(96);
    const vcl::ScaleFactor scale = vcl::qt::fontScale(font, &screen);
    QCOMPARE(scale.measured, scale.design);
}

void LayoutTest::fontScaleFollowsResolution()
{
    vcl::qt::installFontSubstitutes();
    const QFont font = vcl::qt::toQFont(vcl::TFontStyle{"MS Sans Serif", -11, false});
    const QImage screen = deviceAt(144);
    const vcl::ScaleFactor factor = vcl::qt::fontScale(font, &screen);
    const QImage design = deviceAt(96);
    QCOMPARE(factor.design, QFontMetrics(font, &design).height());
    QVERIFY(factor.measured > factor.design);
}

// A simulated font of 16 pixels against the design's 13.
void LayoutTest::scaleAppliesToEveryPlaceAndSize()
{
    const vcl::ScaleFactor factor{16, 13};
    QCOMPARE(factor.apply(vcl::Bounds{70, 75, 172, 21}), (vcl::Bounds{86, 92, 212, 26}));
    QCOMPARE(factor.apply(686), 844);
    QCOMPARE(factor.apply(561), 690);
    // The resize example at this scale: 686 → 786 becomes 844 → 967, and the
    // entry moves from 86 to 114 (93 scaled).
    QCOMPARE(vcl::keepCentre(86, 212, 844, 967), 114);
}

void LayoutTest::windowIsPlacedWithinTheWorkArea_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("placed");
    const QRect screen(0, 0, 1280, 984);  // 1280 × 1024 less a task bar
    QTest::newRow("fits at its place") << QRect(213, 103, 702, 600) << screen << QPoint(213, 103);
    // 150 %: the client area of 1029 × 842 with its frame runs 24 px off.
    QTest::newRow("150 %, off the right edge") << QRect(213, 103, 1091, 900) << screen << QPoint(189, 84);
    QTest::newRow("larger than the area") << QRect(213, 103, 1400, 1100) << screen << QPoint(0, 0);
    QTest::newRow("a second screen on the left")
        << QRect(213, 103, 702, 600) << QRect(-1024, 0, 1024, 728) << QPoint(-702, 103);
    QTest::newRow("a task bar on top") << QRect(213, 10, 702, 600) << QRect(0, 40, 1280, 984) << QPoint(213, 40);
}

void LayoutTest::windowIsPlacedWithinTheWorkArea()
{
    QFETCH(QRect, window);
    QFETCH(QRect, area);
    QFETCH(QPoint, placed);
    const vcl::Bounds b = vcl::placeWithin({window.x(), window.y(), window.width(), window.height()},
                                           {area.x(), area.y(), area.width(), area.height()});
    QCOMPARE(QPoint(b.left, b.top), placed);
    QCOMPARE(QSize(b.width, b.height), window.size());
}

// The design client area of 686 × 561 on screens with room for a client
// area of the given size; the scale it takes, as a fraction.
void LayoutTest::scaleFitsTheScreen_data()
{
    QTest::addColumn<QSize>("resolution");  // the font's scale, measured / design
    QTest::addColumn<QSize>("room");
    QTest::addColumn<QSize>("scale");
    QTest::newRow("fits at 96") << QSize(13, 13) << QSize(1264, 945) << QSize(13, 13);
    QTest::newRow("fits at 144, exactly") << QSize(3, 2) << QSize(1029, 842) << QSize(3, 2);
    // 1372 × 1122 at 192 against 1264 × 945 (1280 × 1024 less a task bar and
    // the frame): the height decides, 945 ÷ 561.
    QTest::newRow("192 on 1280 × 1024") << QSize(26, 13) << QSize(1264, 945) << QSize(945, 561);
    QTest::newRow("too wide only") << QSize(2, 1) << QSize(1000, 2000) << QSize(1000, 686);
    // The width's factor leaves the height 624 × 561 ÷ 686 = 510.3 → 510,
    // still more than 500: the height's factor, smaller, decides.
    QTest::newRow("too wide, then too tall") << QSize(2, 1) << QSize(624, 500) << QSize(500, 561);
    QTest::newRow("no room known") << QSize(2, 1) << QSize(0, 0) << QSize(2, 1);
}

void LayoutTest::scaleFitsTheScreen()
{
    QFETCH(QSize, resolution);
    QFETCH(QSize, room);
    QFETCH(QSize, scale);
    const vcl::ScaleFactor fit = vcl::fitWithin({resolution.width(), resolution.height()}, 686, 561,
                                                {0, 0, room.width(), room.height()});
    QCOMPARE(QSize(fit.measured, fit.design), scale);
    if (!room.isEmpty()) {
        QVERIFY(fit.apply(686) <= room.width());
        QVERIFY(fit.apply(561) <= room.height());
    }
}

int main(int argc, char** argv)
{
    return runWithApplication<LayoutTest>(argc, argv);
}

#include "layout_test.moc"
