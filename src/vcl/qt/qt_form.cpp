#include "qt.h"
#include "qt_controls.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>

namespace vcl {
namespace qt {
namespace {

class FormWindow : public QWidget {
public:
    explicit FormWindow(FormEvents& events) : QWidget(nullptr, Qt::Window), events_(events)
    {
        installFontSubstitutes();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        events_.clientResized(width(), height());
    }

    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LocaleChange)
            events_.regionalSettingsChanged();
        QWidget::changeEvent(event);
    }

private:
    FormEvents& events_;
};

}  // namespace

class QtFormPeer : public FormPeer {
public:
    explicit QtFormPeer(FormEvents& events) : window_(new FormWindow(events)) {}
    ~QtFormPeer() override { delete window_; }
    QtFormPeer(const QtFormPeer&) = delete;
    QtFormPeer& operator=(const QtFormPeer&) = delete;

    QWidget* window() const { return window_; }

    std::unique_ptr<ControlPeer> createControl(Kind kind, ControlPeer* parent, TButton* button) override
    {
        QWidget* parentWidget = parent ? static_cast<QtControlPeer*>(parent)->widget() : window_;
        return createControlPeer(kind, parentWidget, button, fonts_);
    }

    void setCaption(std::string_view text) override
    {
        window_->setWindowTitle(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    std::string caption() const override { return window_->windowTitle().toStdString(); }
    void setFont(const TFontStyle& font) override { window_->setFont(fonts_.font(font)); }
    void setColour(TColor background) override
    {
        QPalette pal = window_->palette();
        pal.setColor(QPalette::Window, toQColor(background, QGuiApplication::palette()));
        window_->setPalette(pal);
        window_->setAutoFillBackground(true);
    }
    ScaleFactor fontScale(const TFontStyle& font) const override { return qt::fontScale(toQFont(font), window_); }
    // The frame as the platform knows it before the window shows (where a
    // window manager adds it, only once it has: the window may then reach
    // past the work area by its frame, for the manager to place).
    std::optional<Bounds> clientRoom() const override
    {
        const QScreen* screen = window_->screen();
        if (!screen)
            return std::nullopt;
        (void)window_->winId();  // the platform window, which knows its frame
        const QMargins frame = window_->windowHandle() ? window_->windowHandle()->frameMargins() : QMargins();
        const QRect area = screen->availableGeometry();
        return Bounds{0, 0, area.width() - frame.left() - frame.right(), area.height() - frame.top() - frame.bottom()};
    }
    void scaleFonts(std::optional<ScaleFactor> scale) override { fonts_.setScale(scale); }
    void setClientSize(int width, int height) override { window_->resize(width, height); }
    int clientWidth() const override { return window_->width(); }
    int clientHeight() const override { return window_->height(); }
    void moveTo(int left, int top) override { window_->move(left, top); }
    void setTabOrder(const std::vector<ControlPeer*>& order) override
    {
        for (std::size_t i = 1; i < order.size(); ++i)
            QWidget::setTabOrder(static_cast<QtControlPeer*>(order[i - 1])->widget(),
                                 static_cast<QtControlPeer*>(order[i])->widget());
    }
    void show() override { window_->show(); }
    bool isVisible() const override { return window_->isVisible(); }
    void close() override { window_->close(); }

private:
    FormWindow* window_;
    FontSizing fonts_;
};

QWidget* formWindow(const FormPeer& peer)
{
    return static_cast<const QtFormPeer&>(peer).window();
}

QWidget* widget(const TForm& form)
{
    return formWindow(form.peer());
}

}  // namespace qt

std::unique_ptr<FormPeer> createFormPeer(FormEvents& events)
{
    return std::make_unique<qt::QtFormPeer>(events);
}

}  // namespace vcl
