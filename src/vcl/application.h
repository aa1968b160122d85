#pragma once
// The application object: owns the forms, runs the event loop, and shows
// every error that escapes an event in a message box.

#include "form.h"
#include "peer.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace vcl {

class TApplication {
public:
    // The program takes nothing from its command line: the toolkit gets none of it.
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    void Initialize();

    // Caption of every error message box (UTF-8).
    std::string Title;

    // The text of an error's box (UTF-8), from the program, which knows its
    // errors; the box is empty for an error it gives no text for, and for
    // every error while it gives none.
    using ErrorText = std::string (*)(const std::exception_ptr& error);
    ErrorText ExceptionText = nullptr;

    // Creates a form owned by the application; the first one is the main form.
    template <class Form>
    void CreateForm(Form*& reference)
    {
        auto form = std::make_unique<Form>();
        reference = form.get();
        forms_.push_back(std::move(form));
    }

    // Shows the main form and handles events until it is closed.
    void Run();

    // A modal stop box captioned with the title, one OK button and the
    // error's text; the keyboard focus goes back where it was.
    void ShowException(const std::exception_ptr& error);

    TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

private:
    std::unique_ptr<ApplicationPeer> peer_;
    std::vector<std::unique_ptr<TForm>> forms_;  // destroyed before peer_
};

// The one application object, while it exists.
extern TApplication* Application;

// Shows an error raised by an event handler in the application's error box.
void ShowHandlerError(const std::exception_ptr& error);

}  // namespace vcl
