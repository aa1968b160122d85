#pragma once
// The application object: owns the Qt application and the forms, runs the
// event loop, and shows every error that escapes an event in a message box.

#include "calc/errors.h"

#include <QApplication>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

namespace vcl {

class TApplication {
public:
    // The program takes nothing from its command line: Qt gets none of it.
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    void Initialize();

    // Caption of every error message box.
    QString Title;

    // Creates a form owned by the application; the first one is the main form.
    template <class Form>
    void CreateForm(Form*& reference)
    {
        auto form = std::make_unique<Form>();
        reference = form.get();
        adopt(std::move(form));
    }

    // Shows the main form and handles events until it is closed.
    void Run();

    // A modal stop box captioned with the title, one OK button.
    void ShowException(const calc::Exception& error);

    QWidget* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

private:
    class GuardedApplication;

    void adopt(std::unique_ptr<QWidget> form);

    std::unique_ptr<GuardedApplication> qt_;
    std::vector<std::unique_ptr<QWidget>> forms_;  // destroyed before qt_
};

// The one application object, while it exists.
extern TApplication* Application;

}  // namespace vcl
