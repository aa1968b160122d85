#pragma once
// The window program's start-up, the same for the desktop, the page and the
// screenshot helpers.

#include "vcl/application.h"

namespace program1 {

// Readies `application` and creates the main window, Form1, in it: errors
// escaping an event get the calculation's message in their box, captioned
// with the program's name. Showing the window and running its events are
// the caller's.
void startWindow(vcl::TApplication& application);

}  // namespace program1
