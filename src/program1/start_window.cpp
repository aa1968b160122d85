#include "program1/start_window.h"

#include "program1/program1.h"

namespace program1 {

void startWindow(vcl::TApplication& application)
{
    application.ExceptionText = &errorBoxText;
    application.Initialize();
    application.Title = "Wiekola";
    application.CreateForm(Form1);
}

}  // namespace program1
