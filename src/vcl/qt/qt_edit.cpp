#include "qt_edit.h"

#include "vcl/pasted_text.h"

#include <QAction>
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

#include <limits>
#include <string>
#include <string_view>

namespace vcl::qt {

namespace {
// From this many characters an edit goes without per-character undo records
// and the cursor stands still.
constexpr qsizetype kLongEdit = 4096;
}  // namespace

Edit::Edit(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (hasFocus())
            updateBlinking(true);
    });
}

Edit::~Edit()
{
    if (hasFocus())
        updateBlinking(false);
}

void Edit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    updateBlinking(true);
}

void Edit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    updateBlinking(false);
}

// The blink period is the application's; only the field in focus blinks.
void Edit::updateBlinking(bool focused)
{
    QStyleHints* hints = QGuiApplication::styleHints();
    static const int usual = hints->cursorFlashTime();
    const int wanted = focused && text().size() >= kLongEdit ? 0 : usual;
    if (hints->cursorFlashTime() != wanted)
        hints->setCursorFlashTime(wanted);
}

bool Edit::editWhole(Kind edit)
{
    if (edit == Kind::Paste) {
        pasteAsOneLine(QGuiApplication::clipboard()->text());
        return true;
    }
    if (isReadOnly() || selectedText().size() < kLongEdit)
        return false;
    if (edit == Kind::Cut)
        copy();
    replaceSelection(QString());
    return true;
}

void Edit::pasteAsOneLine(const QString& pasted)
{
    const QByteArray utf8 = pasted.toUtf8();
    const std::string line = asOneLine(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    if (isReadOnly() || line.empty())
        return;
    const QString text = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    if (text.size() < kLongEdit && selectedText().size() < kLongEdit)
        insert(text);  // Qt's own edit, with its undo
    else
        replaceSelection(text);
}

void Edit::dropEvent(QDropEvent* event)
{
    // A drag within the field itself moves its selection: Qt's own work.
    if (event->source() != this && event->mimeData()->hasText() && !isReadOnly()) {
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        deselect();
        pasteAsOneLine(event->mimeData()->text());
        event->acceptProposedAction();
        QDragLeaveEvent done;  // hides the caret that showed where the text would go
        QLineEdit::dragLeaveEvent(&done);
        return;
    }
    QLineEdit::dropEvent(event);
}

void Edit::mouseReleaseEvent(QMouseEvent* event)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        deselect();
        pasteAsOneLine(clipboard->text(QClipboard::Selection));
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void Edit::keyPressEvent(QKeyEvent* event)
{
    const bool removes = event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace;
    const bool done = event->matches(QKeySequence::Paste) ? editWhole(Kind::Paste)
        : event->matches(QKeySequence::Cut)               ? editWhole(Kind::Cut)
        : removes                                         ? editWhole(Kind::Delete)
                                                          : false;
    if (done)
        event->accept();
    else
        QLineEdit::keyPressEvent(event);
}

void Edit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // Newer Qt names the actions; older Qt only labels them (translated as here).
    struct Routed {
        const char* name;
        const char* label;
        Kind edit;
    };
    static constexpr Routed kRouted[] = {
        {"edit-paste", "&Paste", Kind::Paste},
        {"edit-cut", "Cu&t", Kind::Cut},
        {"edit-delete", "Delete", Kind::Delete},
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
                if (kind == Kind::Cut)
                    cut();
                else
                    del();
            });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void Edit::replaceSelection(const QString& with)
{
    const qsizetype start = hasSelectedText() ? selectionStart() : cursorPosition();
    QString edited = text();
    edited.replace(start, selectedText().size(), with);
    setText(edited);  // one change, no undo records (and the earlier ones dropped)
    setCursorPosition(static_cast<int>(start + with.size()));
    emit textEdited(edited);
}

}  // namespace vcl::qt
