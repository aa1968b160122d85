// Opens the main window on a display of its own (a virtual one on a server),
// runs the example through the real button and saves what the window shows.
// Usage: wiekola-screenshot [output.png]

#include "program1/program1.h"
#include "vcl/application.h"

#include <QApplication>
#include <QPixmap>
#include <QString>

#include <cstdio>

using vcl::Application;

int main(int argc, char* argv[])
{
    const QString output = QString::fromLocal8Bit(argc > 1 ? argv[1] : "wiekola.png");
    vcl::TApplication application;
    Application->Initialize();
    Application->Title = QStringLiteral("Wiekola");
    Application->CreateForm(Form1);
    Form1->show();
    QApplication::processEvents();

    Form1->dochod_brutto->setText(QStringLiteral("4000"));
    Form1->lata_policja->setText(QStringLiteral("20"));
    Form1->obliczenia->click();
    QApplication::processEvents();

    if (!Form1->grab().save(output)) {
        std::fprintf(stderr, "wiekola-screenshot: cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}
