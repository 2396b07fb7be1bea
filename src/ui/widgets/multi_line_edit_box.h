#pragma once

#include <QPlainTextEdit>

namespace brontel {

// A multi-line text box with the same sunken edge as every single-line edit box of the
// program, in place of the toolkit's own frame. When Tab changes the focus, Ctrl+Tab and
// Ctrl+Shift+Tab do too, as they do out of any box that takes Tab.
class MultiLineEditBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit MultiLineEditBox(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace brontel
