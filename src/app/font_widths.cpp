// Measures, for each candidate family, the labels whose texts the form fixes
// against the widths the form gives them (their texts' widths in the design
// fonts), per design font: the mean and the worst deviation in pixels at 96
// pixels per inch, and whether the family has every Polish letter.
// Usage: wiekola-font-widths [extra-font-file...]   (scripts/measure-fonts.sh)

#include "program1/program1.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

// The labels whose texts are left to the implementer: not measured.
bool measured(const vcl::ControlDef& def)
{
    return std::strcmp(def.name, "copyright") != 0 && std::strcmp(def.name, "zastrzezenie2") != 0;
}

std::string designFont(const vcl::TFontStyle& f)
{
    return std::string(f.family) + " " + std::to_string(f.height) + (f.bold ? " bold" : "");
}

struct Figures {
    int count = 0;
    double sumAbs = 0;
    double sum = 0;
    int worst = 0;
    std::string worstLabel;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    for (int i = 1; i < argc; ++i)
        QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[i]));
    const QString polish = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    for (const char* candidate : {"Liberation Sans", "DejaVu Sans", "FreeSans", "Tahoma", "Nimbus Sans"}) {
        QFont probe(QString::fromUtf8(candidate));
        probe.setPixelSize(11);
        const QString resolved = QFontInfo(probe).family();
        if (resolved != QString::fromUtf8(candidate)) {
            std::printf("%-16s not installed (resolves to %s)\n", candidate, qPrintable(resolved));
            continue;
        }
        bool complete = true;
        for (const QChar c : polish)
            complete = complete && QFontMetrics(probe).inFont(c);
        std::map<std::string, Figures> byDesign;
        Figures all;
        for (const auto& row : kForm1Controls) {
            if (vcl::kindOf<TForm1>(row.field) != vcl::Kind::Label || !measured(row.def))
                continue;
            QFont font(QString::fromUtf8(candidate));
            font.setPixelSize(std::abs(row.def.font.height));
            font.setBold(row.def.font.bold);
            const int width = QFontMetrics(font).horizontalAdvance(QString::fromUtf8(row.def.text));
            const int deviation = width - row.def.bounds.width;
            for (Figures* f : {&byDesign[designFont(row.def.font)], &all}) {
                ++f->count;
                f->sumAbs += std::abs(deviation);
                f->sum += deviation;
                if (std::abs(deviation) > std::abs(f->worst)) {
                    f->worst = deviation;
                    f->worstLabel = row.def.name;
                }
            }
        }
        std::printf("%-16s Polish letters %s; %d labels: mean |dev| %.1f px, worst %+d (%s)\n", candidate,
                    complete ? "complete" : "INCOMPLETE", all.count, all.sumAbs / all.count, all.worst,
                    all.worstLabel.c_str());
        for (const auto& [design, f] : byDesign)
            std::printf("    %-22s %2d labels: mean %+.1f, mean |dev| %.1f, worst %+d (%s)\n", design.c_str(), f.count,
                        f.sum / f.count, f.sumAbs / f.count, f.worst, f.worstLabel.c_str());
    }
    return 0;
}
