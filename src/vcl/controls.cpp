#include "controls.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTextDocument>
#include <QTextOption>

#include <limits>
#include <utility>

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

bool TEdit::editWhole(Edit edit)
{
    const QString pasted = edit == Edit::Paste ? QGuiApplication::clipboard()->text() : QString();
    if (isReadOnly() || (pasted.size() < kLongEdit && selectedText().size() < kLongEdit))
        return false;
    if (edit == Edit::Cut)
        copy();
    replaceSelection(pasted);
    return true;
}

// A long text dropped or pasted with the middle button at the cursor.
bool TEdit::insertWhole(const QString& inserted)
{
    if (isReadOnly() || inserted.size() < kLongEdit)
        return false;
    deselect();
    replaceSelection(inserted);
    return true;
}

void TEdit::dropEvent(QDropEvent* event)
{
    // A drag within the field itself moves its selection: Qt's own work.
    if (event->source() != this && event->mimeData()->hasText()) {
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        if (insertWhole(event->mimeData()->text())) {
            event->acceptProposedAction();
            return;
        }
    }
    QLineEdit::dropEvent(event);
}

void TEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection()
        && insertWhole(clipboard->text(QClipboard::Selection)))
        return;
    QLineEdit::mouseReleaseEvent(event);
}

void TEdit::keyPressEvent(QKeyEvent* event)
{
    const bool removes = event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace;
    const bool done = event->matches(QKeySequence::Paste) ? editWhole(Edit::Paste)
        : event->matches(QKeySequence::Cut)               ? editWhole(Edit::Cut)
        : removes                                         ? editWhole(Edit::Delete)
                                                          : false;
    if (done)
        event->accept();
    else
        QLineEdit::keyPressEvent(event);
}

void TEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // Newer Qt names the actions; older Qt only labels them (translated as here).
    struct Routed {
        const char* name;
        const char* label;
        Edit edit;
    };
    static constexpr Routed kRouted[] = {
        {"edit-paste", "&Paste", Edit::Paste},
        {"edit-cut", "Cu&t", Edit::Cut},
        {"edit-delete", "Delete", Edit::Delete},
    };
    for (QAction* action : menu->actions()) {
        for (const auto& [name, label, edit] : kRouted) {
            const QString shown = action->text().section(QLatin1Char('\t'), 0, 0);
            if (action->objectName() != QLatin1StringView(name) && shown != QLineEdit::tr(label))
                continue;
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this, kind = edit] {
                if (editWhole(kind))
                    return;
                if (kind == Edit::Paste)
                    paste();
                else if (kind == Edit::Cut)
                    cut();
                else
                    del();
            });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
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
