#include "controls.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QStyleHints>
#include <QTextDocument>
#include <QTextOption>

#include <limits>

namespace vcl {

TLabel::TLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
}

void TLabel::setCaption(const QString& text)
{
    setText(text);
    adjustSize();
}

namespace {
// From this many characters an edit goes without per-character undo records
// and the cursor stands still.
constexpr qsizetype kLongEdit = 4096;
}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (hasFocus())
            updateBlinking(true);
    });
}

TEdit::~TEdit()
{
    if (hasFocus())
        updateBlinking(false);
}

void TEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    updateBlinking(true);
}

void TEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    updateBlinking(false);
}

// The blink period is the application's; only the field in focus blinks.
void TEdit::updateBlinking(bool focused)
{
    QStyleHints* hints = QGuiApplication::styleHints();
    static const int usual = hints->cursorFlashTime();
    const int wanted = focused && text().size() >= kLongEdit ? 0 : usual;
    if (hints->cursorFlashTime() != wanted)
        hints->setCursorFlashTime(wanted);
}

void TEdit::keyPressEvent(QKeyEvent* event)
{
    const bool paste = event->matches(QKeySequence::Paste);
    const bool remove = event->matches(QKeySequence::Cut) || event->key() == Qt::Key_Delete
        || event->key() == Qt::Key_Backspace;
    if (!isReadOnly() && (paste || remove)) {
        const QString pasted = paste ? QGuiApplication::clipboard()->text() : QString();
        if (pasted.size() >= kLongEdit || selectedText().size() >= kLongEdit) {
            if (event->matches(QKeySequence::Cut))
                copy();
            replaceSelection(pasted);
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TEdit::replaceSelection(const QString& with)
{
    const qsizetype start = hasSelectedText() ? selectionStart() : cursorPosition();
    QString edited = text();
    edited.replace(start, selectedText().size(), with);
    setText(edited);  // one change, no undo records (and the earlier ones dropped)
    setCursorPosition(static_cast<int>(start + with.size()));
    emit textEdited(edited);
}

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent)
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

TButton::TButton(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
    setDefault(false);
}

TPanel::TPanel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
}

TGroupBox::TGroupBox(QWidget* parent) : QGroupBox(parent)
{
    setAutoFillBackground(true);
}

}  // namespace vcl
