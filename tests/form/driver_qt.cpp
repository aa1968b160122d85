// The form tests' driver on the Qt back end: QtTest's keys and mouse, and a
// timer that answers the modal message box.

#include "driver.h"

#include "vcl/qt/qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

namespace test {

void prepareProcess() {}

void waitUntilShown(TForm1& form)
{
    (void)QTest::qWaitForWindowActive(vcl::qt::widget(form));
}

void handleEvents()
{
    QCoreApplication::processEvents();
}

ErrorBox clickAnsweringBox(TForm1& form, vcl::TButton* button)
{
    ErrorBox seen;
    QWidget* window = vcl::qt::widget(form);
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.shown = true;
        seen.caption = box->windowTitle().toStdString();
        seen.text = box->text().toStdString();
        seen.stopIcon = box->icon() == QMessageBox::Critical;
        seen.okButtonOnly = box->standardButtons() == QMessageBox::Ok;
        // An application-modal box blocks input to every other window.
        seen.windowDisabled = box->windowModality() == Qt::ApplicationModal && window->isVisible();
        const QRect frame = box->frameGeometry();
        const QRect area = box->screen()->availableGeometry();
        seen.withinScreenWidth = frame.left() >= area.left() && frame.right() <= area.right();
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    QTest::mouseClick(vcl::qt::widget<QPushButton>(button), Qt::LeftButton);
    QCoreApplication::processEvents();
    return seen;
}

void press(TForm1& form, Key key)
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = vcl::qt::widget(form);
    QTest::keyClick(target, key == Key::Tab ? Qt::Key_Tab : Qt::Key_Return);
}

void pasteInto(TForm1& /*form*/, vcl::TControl& control, Clipboard holds, const std::string& text)
{
    // An ownerless clipboard offers data without a single format.
    auto* data = new QMimeData;
    if (holds == Clipboard::Text)
        data->setText(QString::fromStdString(text));
    else if (holds == Clipboard::Picture)
        data->setData(QStringLiteral("image/png"), QByteArray("\x89PNG\r\n", 6));
    QGuiApplication::clipboard()->setMimeData(data);
    QWidget* target = vcl::qt::widget(control);
    target->activateWindow();
    target->setFocus();
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
}

bool centreReaches(TForm1& form, const vcl::TControl& control)
{
    QWidget* window = vcl::qt::widget(form);
    QWidget* target = vcl::qt::widget(control);
    const QWidget* under = window->childAt(target->mapTo(window, target->rect().center()));
    return under == target || target->isAncestorOf(under);
}

bool placesItsWindows()
{
    return false;
}

vcl::Bounds windowFrame(TForm1& form)
{
    const QRect frame = vcl::qt::widget(form)->frameGeometry();
    return {frame.x(), frame.y(), frame.width(), frame.height()};
}

vcl::Bounds workArea(TForm1& form)
{
    const QRect area = vcl::qt::widget(form)->screen()->availableGeometry();
    return {area.x(), area.y(), area.width(), area.height()};
}

void announceRegionalSettingsChange(TForm1& form)
{
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(vcl::qt::widget(form), &change);
}

}  // namespace test
