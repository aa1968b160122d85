// Opens the main window on a display of its own (a virtual one on a server),
// runs the example through the real button and saves what the window shows.
// Usage: wiekola-screenshot [output.png]

#include "program1/program1.h"
#include "program1/start_window.h"
#include "vcl/application.h"
#include "vcl/qt/qt.h"

#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    const QString output = QString::fromLocal8Bit(argc > 1 ? argv[1] : "wiekola.png");
    vcl::TApplication application;
    program1::startWindow(application);
    Form1->Show();
    QApplication::processEvents();

    Form1->dochod_brutto->SetText("4000");
    Form1->lata_policja->SetText("20");
    vcl::qt::widget<QPushButton>(Form1->obliczenia)->click();
    QApplication::processEvents();

    if (!vcl::qt::widget(*Form1)->grab().save(output)) {
        std::fprintf(stderr, "wiekola-screenshot: cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}
