#include "window_helpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

namespace test {

calc::Separators polishSeparators()
{
    return calc::Separators(U',', U'\u00A0');
}

calc::Separators englishSeparators()
{
    return calc::Separators(U'.', U',');
}

calc::Separators regionalSettings;

std::unique_ptr<TForm1> freshWindow()
{
    regionalSettings = polishSeparators();
    auto form = std::make_unique<TForm1>([] { return regionalSettings; });
    form->Show();
    return form;
}

QWidget* window(const TForm1& form)
{
    return vcl::qt::widget(form);
}

QWidget* named(const TForm1& form, const QString& name)
{
    if (name.isEmpty())
        return window(form);
    const vcl::TControl* control = form.FindComponent(name.toStdString());
    return control ? vcl::qt::widget(*control) : nullptr;
}

ErrorBox clickAnsweringBox(QWidget* target)
{
    ErrorBox seen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.shown = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        seen.applicationModal = box->windowModality() == Qt::ApplicationModal;
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    QTest::mouseClick(target, Qt::LeftButton);
    QCoreApplication::processEvents();
    return seen;
}

}  // namespace test
