#pragma once

#include <QLineEdit>
#include <QString>

class QMenu;

namespace brontel {

// A single-line settings field. Every change of its text, by the user or by the program,
// raises contentChanged(), so a handler sees text written from code at once, inside the
// write. Integer input and the length limit restrain the user only; the program may write
// any text. The keys of its window's commands (the window's actions) reach those commands
// while the box has the focus.
class EditBox : public QLineEdit {
    Q_OBJECT

public:
    explicit EditBox(QWidget* parent = nullptr);

    // Writes the text and raises contentChanged() once, even when the text is unchanged.
    // A read-only box shows the start of a text too long for it whenever it has no focus,
    // and the whole text as its tooltip.
    void setContent(const QString& text);
    QString content() const { return text(); }

    // A read-only box cannot be typed into but still reports mouse releases.
    void setReadOnlyBox(bool readOnly);

    // Typed printable characters other than "0" to "9" and "-" are ignored.
    void setIntegerInput(bool integerInput) { integerInput_ = integerInput; }
    bool integerInput() const { return integerInput_; }

    // For a box whose window keeps one history of everything it shows: the box leaves the
    // undo and redo keys to the window's commands and its menu offers no undo of its own, so
    // undoing in it takes back the window's last change, never the box's text alone.
    void setUndoLeftToWindow(bool left) { undoLeftToWindow_ = left; }
    bool undoLeftToWindow() const { return undoLeftToWindow_; }

    // User edits cannot make the text longer than this many GBK bytes; below 0, no limit.
    void setGbkLengthLimit(int bytes) { gbkLengthLimit_ = bytes; }
    int gbkLengthLimit() const { return gbkLengthLimit_; }

signals:
    void contentChanged();
    void leftButtonReleased();
    // The user asked the box to act: the left button released over it, or, while it has the
    // focus, Enter, or Space in a read-only box. A field that opens a dialog opens it on
    // this, so the keyboard reaches every dialog the mouse does.
    void activated();

protected:
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showStartOfValue();
    void onTextEdited();
    void finishUserEdit(const QString& before);
    bool isAllowedTyping(const QString& typed) const;
    bool isActivationKey(const QKeyEvent& event) const;
    bool isUndoKeyLeftToWindow(const QEvent& event) const;
    bool isWindowCommandKey(const QEvent& event) const;
    void removeUndoEntries(QMenu& menu);

    bool integerInput_ = false;
    bool undoLeftToWindow_ = false;
    int gbkLengthLimit_ = -1;
    // Nesting of events being handled, and whether one of them let the user edit the text:
    // a user edit is checked and reported once the event that made it is done with.
    int eventDepth_ = 0;
    bool userEdited_ = false;
};

}  // namespace brontel
