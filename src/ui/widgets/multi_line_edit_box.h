#pragma once

#include <QPlainTextEdit>

namespace brontel {

// A multi-line text box with the same sunken edge as every single-line edit box of the
// program, in place of the toolkit's own frame.
class MultiLineEditBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit MultiLineEditBox(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
};

}  // namespace brontel
