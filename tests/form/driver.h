#pragma once
// What the form tests need from the window system, one implementation per
// back end: a running application object, a shown window, real keys and
// clicks, and the error box answered as a user would.

#include "form_cases.h"
#include "program1/program1.h"

#include <memory>
#include <string>
#include <vector>

namespace test {

// Creates the application object (once), as the program's start-up does,
// and ends it before the program does.
void startApplication();
void stopApplication();

// The regional settings the test windows read, standing in for the user's:
// Polish in a fresh window, until a test changes them.
extern calc::Separators regionalSettings;

// A shown main window on Polish regional settings.
std::unique_ptr<TForm1> freshWindow();

// Lets the window system deliver what is waiting.
void handleEvents();

// Back-end parts of the above: what the process needs before the application
// object, and the wait for a new window to be shown.
void prepareProcess();
void waitUntilShown(TForm1& form);

// The error box a click brought up, if any, as the user saw it.
struct ErrorBox {
    bool shown = false;
    std::string caption;
    std::string text;
    bool stopIcon = false;
    bool okButtonOnly = false;
    bool windowDisabled = false;     // the main window took no input meanwhile
    bool withinScreenWidth = false;  // from the left to the right edge of the work area
};

// Whether the back end places its windows and boxes itself, their frames
// known before they show (not so where a window manager adds them).
bool placesItsWindows();

// The window with its frame, and the work area of its screen.
vcl::Bounds windowFrame(TForm1& form);
vcl::Bounds workArea(TForm1& form);

// Whether the window system takes a click at the control's centre to be the
// control's (or one of its own children's): no other control lies over it.
bool centreReaches(TForm1& form, const vcl::TControl& control);

// Clicks the button as a user would; answers OK to the box.
ErrorBox clickAnsweringBox(TForm1& form, vcl::TButton* button);

// The key pressed in the control holding the focus, through the window
// system's own keyboard handling.
enum class Key { Tab, Enter };
void press(TForm1& form, Key key);

using form_cases::Clipboard;

// Puts that on the clipboard and pastes it into `control` with Ctrl+V,
// through the window system's own keyboard handling.
void pasteInto(TForm1& form, vcl::TControl& control, Clipboard holds, const std::string& text);

// The system's notice that the user changed the regional settings.
void announceRegionalSettingsChange(TForm1& form);

}  // namespace test
