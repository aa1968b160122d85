#include "qt_controls.h"

#include "qt.h"
#include "qt_edit.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextDocument>
#include <QTextOption>

#include <limits>

namespace vcl::qt {
namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

class Label : public QLabel {
public:
    explicit Label(QWidget* parent) : QLabel(parent)
    {
        setTextFormat(Qt::PlainText);
        setFocusPolicy(Qt::NoFocus);
    }
};

class Memo : public QPlainTextEdit {
public:
    explicit Memo(QWidget* parent) : QPlainTextEdit(parent)
    {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
        setTabChangesFocus(true);
        QTextOption option = document()->defaultTextOption();
        option.setAlignment(Qt::AlignHCenter);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        document()->setDefaultTextOption(option);
        // The box is one line high: a slim margin keeps that line fully visible.
        document()->setDocumentMargin(2);
    }

protected:
    // A paste, a drop or the middle button takes plain text, and only when
    // there is some: Qt's own insertion reads the first of the formats on
    // offer, which an empty or ownerless clipboard has none of.
    bool canInsertFromMimeData(const QMimeData* source) const override { return source && source->hasText(); }
    void insertFromMimeData(const QMimeData* source) override
    {
        if (source && source->hasText())
            insertPlainText(source->text());
    }
};

class Button : public QPushButton {
public:
    explicit Button(QWidget* parent) : QPushButton(parent)
    {
        setAutoDefault(false);
        setDefault(false);
    }
};

class Panel : public QFrame {
public:
    explicit Panel(QWidget* parent) : QFrame(parent)
    {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(1);
        setAutoFillBackground(true);
    }
};

class GroupBox : public QGroupBox {
public:
    explicit GroupBox(QWidget* parent) : QGroupBox(parent) { setAutoFillBackground(true); }
};

// The parts every kind shares; the text is the kind's own.
template <class Widget>
class Peer : public QtControlPeer {
public:
    Peer(QWidget* parent, const FontSizing& fonts) : widget_(new Widget(parent)), fonts_(fonts) {}
    ~Peer() override { delete widget_.data(); }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    QWidget* widget() const override { return widget_; }
    Widget* typed() const { return widget_; }

    void setName(const std::string& name) override { widget_->setObjectName(QString::fromStdString(name)); }
    void setAccessibleName(const std::string& name) override
    {
        widget_->setAccessibleName(QString::fromStdString(name));
    }
    void setFont(const TFontStyle& font) override { widget_->setFont(fonts_.font(font)); }
    void setColours(TColor text, TColor background) override
    {
        const QPalette system = QGuiApplication::palette();
        QPalette pal = widget_->palette();
        const QColor textColour = toQColor(text, system);
        pal.setColor(QPalette::WindowText, textColour);
        pal.setColor(QPalette::Text, textColour);
        pal.setColor(QPalette::ButtonText, textColour);
        if (!background.isDefault()) {
            // A text box paints its base; panels and groups fill their window colour.
            const bool textBox = std::is_base_of_v<QPlainTextEdit, Widget>;
            pal.setColor(textBox ? QPalette::Base : QPalette::Window, toQColor(background, system));
        }
        widget_->setPalette(pal);
    }
    void setBounds(const Bounds& b) override { widget_->setGeometry(b.left, b.top, b.width, b.height); }
    Bounds bounds() const override
    {
        const QRect r = widget_->geometry();
        return {r.x(), r.y(), r.width(), r.height()};
    }
    std::string text() const override { return {}; }
    void setText(std::string_view) override {}
    bool acceptsFocus() const override { return (widget_->focusPolicy() & Qt::TabFocus) != 0; }
    bool hasFocus() const override { return QApplication::focusWidget() == widget_; }
    void setFocus() override
    {
        widget_->activateWindow();
        widget_->setFocus();
    }

private:
    QPointer<Widget> widget_;
    const FontSizing& fonts_;
};

class LabelPeer : public Peer<Label> {
public:
    using Peer::Peer;
    std::string text() const override { return typed()->text().toStdString(); }
    // A label takes the size of its text.
    void setText(std::string_view text) override
    {
        typed()->setText(fromUtf8(text));
        typed()->adjustSize();
    }
};

class EditPeer : public Peer<Edit> {
public:
    using Peer::Peer;
    std::string text() const override { return typed()->text().toStdString(); }
    void setText(std::string_view text) override { typed()->setText(fromUtf8(text)); }
};

class MemoPeer : public Peer<Memo> {
public:
    using Peer::Peer;
    // The text as set: toPlainText() would turn no-break spaces into blanks.
    std::string text() const override
    {
        QString text = typed()->document()->toRawText();
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        return text.toStdString();
    }
    void setText(std::string_view text) override { typed()->setPlainText(fromUtf8(text)); }
};

class ButtonPeer : public Peer<Button> {
public:
    ButtonPeer(QWidget* parent, TButton* button, const FontSizing& fonts) : Peer(parent, fonts)
    {
        if (button)
            QObject::connect(typed(), &QPushButton::clicked, typed(), [button] { button->Click(); });
    }
    std::string text() const override { return typed()->text().toStdString(); }
    void setText(std::string_view text) override { typed()->setText(fromUtf8(text)); }
};

}  // namespace

std::unique_ptr<QtControlPeer> createControlPeer(Kind kind, QWidget* parent, TButton* button, const FontSizing& fonts)
{
    switch (kind) {
    case Kind::Label:
        return std::make_unique<LabelPeer>(parent, fonts);
    case Kind::Edit:
        return std::make_unique<EditPeer>(parent, fonts);
    case Kind::Memo:
        return std::make_unique<MemoPeer>(parent, fonts);
    case Kind::Button:
        return std::make_unique<ButtonPeer>(parent, button, fonts);
    case Kind::Panel:
        return std::make_unique<Peer<Panel>>(parent, fonts);
    case Kind::GroupBox:
        return std::make_unique<Peer<GroupBox>>(parent, fonts);
    }
    return nullptr;
}

QWidget* widget(const TControl& control)
{
    return static_cast<const QtControlPeer&>(control.peer()).widget();
}

}  // namespace vcl::qt
