// The projection chart read back by an XML parser (Qt's, so Linux only).
#include "answers/projection.h"
#include "formats/chart_svg.h"

#include <QString>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

using calc::EntryField;
const calc::Separators kPolish(U',', U'\u00a0');

TEST(Projection, ChartIsXmlWithOnePointPerRow)
{
    const auto rows = answers::project({{EntryField::dochod_brutto, "4000"}, {EntryField::lata_policja, "20"}},
                                       kPolish);
    const std::string svg = formats::projectionChartSvg(rows, kPolish);
    QXmlStreamReader xml(QString::fromStdString(svg));
    int netPoints = 0, grossPoints = 0, capMarks = 0;
    bool hasAmountLabel = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"circle") {
            netPoints += xml.attributes().value("class") == u"netto";
            grossPoints += xml.attributes().value("class") == u"brutto";
        }
        if (xml.isStartElement() && xml.attributes().value("class") == u"limit-75")
            ++capMarks;
        if (xml.isCharacters() && xml.text() == u"2\u00a0000,00")
            hasAmountLabel = true;
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(netPoints, static_cast<int>(rows.size()));
    EXPECT_EQ(grossPoints, static_cast<int>(rows.size()));
    EXPECT_EQ(capMarks, 1);
    EXPECT_TRUE(hasAmountLabel);
}

}  // namespace
