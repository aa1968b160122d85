// The entry routine: names the application, creates the main window and runs
// until it is closed. Every error ends in a message box; the status is 0.

#include "program1/start_window.h"
#include "vcl/application.h"

int main()
{
    vcl::TApplication application;
    try {
        program1::startWindow(application);
        application.Run();
    } catch (...) {
        application.ShowException(std::current_exception());
    }
    return 0;
}
