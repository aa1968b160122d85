#pragma once
// What the window tests share: a running application object, fixed regional
// settings, a fresh main window, and a click that answers the error box.

#include "program1/program1.h"
#include "vcl/application.h"
#include "vcl/qt/qt.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QtTest>

#include <memory>

namespace test {

// Polish settings: decimal comma, a no-break space between groups.
calc::Separators polishSeparators();
calc::Separators englishSeparators();

// The regional settings the test windows read, standing in for the user's:
// Polish in a fresh window, until a test changes them.
extern calc::Separators regionalSettings;

// A shown main window on Polish settings.
std::unique_ptr<TForm1> freshWindow();

// The Qt widgets behind the form and its controls.
QWidget* window(const TForm1& form);
QWidget* named(const TForm1& form, const QString& name);  // "": the window
inline QLabel* label(const vcl::TControl* control)
{
    return vcl::qt::widget<QLabel>(control);
}
inline QLineEdit* edit(const vcl::TControl* control)
{
    return vcl::qt::widget<QLineEdit>(control);
}
inline QPlainTextEdit* memo(const vcl::TControl* control)
{
    return vcl::qt::widget<QPlainTextEdit>(control);
}
inline QPushButton* button(const vcl::TControl* control)
{
    return vcl::qt::widget<QPushButton>(control);
}

// The error box a click brought up, if any.
struct ErrorBox {
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool applicationModal = false;
};

// Clicks the widget with the mouse, as a user would; answers OK to the box.
ErrorBox clickAnsweringBox(QWidget* target);

// Runs the test object with an application object in place, as the program has.
template <class Test>
int runWithApplication(int argc, char** argv)
{
    vcl::TApplication application;
    vcl::Application->ExceptionText = &errorBoxText;
    vcl::Application->Initialize();
    vcl::Application->Title = "Wiekola";
    Test test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace test
