#include "qt.h"
#include "qt_controls.h"

#include "vcl/application.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>

namespace vcl {
namespace qt {
namespace {

int argumentCount = 1;
char programName[] = "wiekola";
char* argumentValues[] = {programName, nullptr};

// Every event is dispatched under a guard: an error raised while handling it
// is shown, and the loop goes on with the next event.
class GuardedApplication : public QApplication {
public:
    explicit GuardedApplication(TApplication& owner) : QApplication(argumentCount, argumentValues), owner_(owner) {}

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            owner_.ShowException(std::current_exception());
        }
        return true;
    }

private:
    TApplication& owner_;
};

class QtApplicationPeer : public ApplicationPeer {
public:
    explicit QtApplicationPeer(TApplication& owner) : qt_(owner) {}

    void initialize() override
    {
        // The program's icon, when it is linked in.
        QIcon icon;
        for (const char* size : {"32", "64", "96"}) {
            const QString file = QStringLiteral(":/icons/wiekola-%1.png").arg(QLatin1String(size));
            if (QFile::exists(file))
                icon.addFile(file);
        }
        if (!icon.availableSizes().isEmpty())
            QApplication::setWindowIcon(icon);
        // Lets a Wayland desktop match the window to its menu entry.
        QGuiApplication::setDesktopFileName(QStringLiteral("pl.wiekola.Wiekola"));
    }

    void run(FormPeer& main) override
    {
        formWindow(main)->show();
        QApplication::exec();
    }

    void showErrorBox(std::string_view caption, std::string_view text, FormPeer* owner) override
    {
        const QPointer<QWidget> focused = QApplication::focusWidget();
        {
            QMessageBox box(QMessageBox::Critical, fromUtf8(caption), fromUtf8(text), QMessageBox::Ok,
                            owner ? formWindow(*owner) : nullptr);
            box.setTextFormat(Qt::PlainText);  // an entry text quoted in the message is never markup
            box.setWindowModality(Qt::ApplicationModal);
            box.exec();
        }
        // Not every window system hands the focus back when the box goes.
        if (focused) {
            focused->activateWindow();
            focused->setFocus();
        }
    }

private:
    static QString fromUtf8(std::string_view text)
    {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }

    GuardedApplication qt_;
};

}  // namespace
}  // namespace qt

std::unique_ptr<ApplicationPeer> createApplicationPeer(TApplication& application)
{
    return std::make_unique<qt::QtApplicationPeer>(application);
}

}  // namespace vcl
