#pragma once
// The Qt entry field: a single-line field without a length limit. Every
// paste (keys, the context menu, the middle button, a drop) takes the text as
// one line (vcl/pasted_text.h); a clipboard without text pastes nothing. Qt
// keeps one undo record per character pasted or removed; a long paste, or removing
// a long selection (by key, the context menu, a drop or the middle button),
// replaces the text whole instead, so its cost does not stay. The cursor of a
// long text in focus does not blink: each blink lays out the whole text again.

#include <QLineEdit>

namespace vcl::qt {

class Edit : public QLineEdit {
public:
    explicit Edit(QWidget* parent);
    ~Edit() override;
    Edit(const Edit&) = delete;
    Edit& operator=(const Edit&) = delete;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    enum class Kind { Paste, Cut, Delete };
    // Pastes as one line; does a long cut or removal as one replacement.
    // False when it is short (or the field read-only) and Qt's own edit should run.
    bool editWhole(Kind edit);
    // Puts `pasted`, as one line, in place of the selection or at the cursor.
    void pasteAsOneLine(const QString& pasted);
    void replaceSelection(const QString& with);
    void updateBlinking(bool focused);
};

}  // namespace vcl::qt
