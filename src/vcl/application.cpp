#include "application.h"

#include "form.h"
#include "format_settings.h"

#include <QFile>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>

namespace vcl {

TApplication* Application = nullptr;

namespace {

int argumentCount = 1;
char programName[] = "wiekola";
char* argumentValues[] = {programName, nullptr};

}  // namespace

// Every event is dispatched under a guard: an error raised while handling it
// is shown, and the loop goes on with the next event.
class TApplication::GuardedApplication : public QApplication {
public:
    explicit GuardedApplication(TApplication& owner) : QApplication(argumentCount, argumentValues), owner_(owner) {}

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const calc::Exception& error) {
            owner_.ShowException(error);
        } catch (...) {
            // Not one of ours: shown as an error without a message.
            owner_.ShowException(calc::Exception(std::string()));
        }
        return true;
    }

private:
    TApplication& owner_;
};

TApplication::TApplication() : qt_(std::make_unique<GuardedApplication>(*this))
{
    Application = this;
}

TApplication::~TApplication()
{
    forms_.clear();
    if (Application == this)
        Application = nullptr;
}

void ShowHandlerError(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const calc::Exception& e) {
        if (Application)
            Application->ShowException(e);
    } catch (...) {
        // Not one of ours: shown as an error without a message.
        if (Application)
            Application->ShowException(calc::Exception(std::string()));
    }
}

void TApplication::Initialize()
{
    ReadFormatSettings();
    // The program's icon, when it is linked in.
    QIcon icon;
    for (const char* size : {"32", "64", "96"}) {
        const QString file = QStringLiteral(":/icons/wiekola-%1.png").arg(QLatin1String(size));
        if (QFile::exists(file))
            icon.addFile(file);
    }
    if (!icon.availableSizes().isEmpty())
        QApplication::setWindowIcon(icon);
}

void TApplication::adopt(std::unique_ptr<QWidget> form)
{
    forms_.push_back(std::move(form));
}

void TApplication::Run()
{
    QWidget* main = MainForm();
    if (!main)
        return;
    main->show();
    QApplication::exec();
}

void TApplication::ShowException(const calc::Exception& error)
{
    QString text = QString::fromStdString(calc::errorDisplayText(error.Message()));
    // A box holds a few thousand characters and takes seconds to lay out a
    // million: a longer message (a long entry text quoted) is cut in its middle.
    constexpr qsizetype kShownInBox = 2000;
    if (text.size() > kShownInBox)
        text = text.left(kShownInBox - 200) + QStringLiteral(" … (razem %1 znaków) … ").arg(text.size())
            + text.right(100);
    const QPointer<QWidget> focused = QApplication::focusWidget();
    {
        QMessageBox box(QMessageBox::Critical, Title, text, QMessageBox::Ok, MainForm());
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
    }
    // Not every window system hands the focus back when the box goes.
    if (focused) {
        focused->activateWindow();
        focused->setFocus();
    }
}

}  // namespace vcl
