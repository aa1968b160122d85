// The page's window: the same application and form as the desktop program,
// built into the page. The browser runs the events once main has returned.

#include "program1/program1.h"
#include "vcl/application.h"

using vcl::Application;

int main()
{
    static vcl::TApplication application;  // as long as the page is open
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
