#include "controls.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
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

TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
}

namespace {
// From this many characters an edit goes without per-character undo records.
constexpr qsizetype kLongEdit = 4096;
}  // namespace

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
