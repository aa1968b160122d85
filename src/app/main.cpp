// The entry routine: names the application, creates the main window and runs
// until it is closed. Every error ends in a message box; the status is 0.

#include "program1/program1.h"
#include "vcl/application.h"

#include <QGuiApplication>

using vcl::Application;

int main()
{
    vcl::TApplication application;
    try {
        Application->Initialize();
        // Lets a Wayland desktop match the window to its menu entry.
        QGuiApplication::setDesktopFileName(QStringLiteral("pl.wiekola.Wiekola"));
        Application->Title = QStringLiteral("Wiekola");
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const calc::Exception& error) {
        Application->ShowException(error);
    } catch (...) {
        Application->ShowException(calc::Exception(std::string()));
    }
    return 0;
}
