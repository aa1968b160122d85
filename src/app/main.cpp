// The entry routine: names the application, creates the main window and runs
// until it is closed. Every error ends in a message box; the status is 0.

#include "program1/program1.h"
#include "vcl/application.h"

using vcl::Application;

int main()
{
    vcl::TApplication application;
    Application->ExceptionText = &errorBoxText;
    try {
        Application->Initialize();
        Application->Title = "Wiekola";
        Application->CreateForm(Form1);
        Application->Run();
    } catch (...) {
        Application->ShowException(std::current_exception());
    }
    return 0;
}
