#pragma once
// The control kinds the form is made of, each a Qt widget set up once to
// behave as the kind is expected to; everything else is plain Qt.

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vcl {

using TObject = QObject;

// A label sized to its text.
class TLabel : public QLabel {
public:
    explicit TLabel(QWidget* parent);
    void setCaption(const QString& text);
};

// A single-line entry field without a length limit. Qt keeps one undo record
// per character pasted or removed; a long paste, or removing a long
// selection (by key, the context menu, a drop or the middle button),
// replaces the text whole
// instead, so its cost does not stay. The
// cursor of a long text in focus does not blink: each blink lays out the
// whole text again.
class TEdit : public QLineEdit {
public:
    explicit TEdit(QWidget* parent);
    ~TEdit() override;
    TEdit(const TEdit&) = delete;
    TEdit& operator=(const TEdit&) = delete;
    void setCaption(const QString& text) { setText(text); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    enum class Edit { Paste, Cut, Delete };
    // Does a long edit as one replacement; false when it is short (or the
    // field read-only) and Qt's own edit should run.
    bool editWhole(Edit edit);
    bool insertWhole(const QString& inserted);
    void replaceSelection(const QString& with);
    void updateBlinking(bool focused);
};

// A multi-line text box: centred, word-wrapped, no scroll bars, editable;
// Tab moves on instead of typing a tab.
class TMemo : public QPlainTextEdit {
public:
    explicit TMemo(QWidget* parent);
    void setCaption(const QString& text) { setPlainText(text); }
};

// A push button that Enter in another control never presses.
class TButton : public QPushButton {
public:
    explicit TButton(QWidget* parent);
    void setCaption(const QString& text) { setText(text); }
};

// A raised panel without a caption.
class TPanel : public QFrame {
public:
    explicit TPanel(QWidget* parent);
    void setCaption(const QString&) {}
};

// A framed group without a title.
class TGroupBox : public QGroupBox {
public:
    explicit TGroupBox(QWidget* parent);
    void setCaption(const QString&) {}
};

}  // namespace vcl
