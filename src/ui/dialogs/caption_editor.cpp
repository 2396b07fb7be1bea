/*
 * Shows one caption in a frameless modal window and writes it back only when the user confirms.
 * The constructor styles the window, places the controls, loads the referenced string into a
 * multi-line box and then centres itself. edit() builds an editor on its own stack and runs it
 * modally. Both the button and Ctrl+Enter go through confirm(), which copies the box's text into
 * the caller's string before accepting. Cancel rejects and leaves the string as it was.
 */
#include "ui/dialogs/caption_editor.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/dialogs/caption_dialog_look.h"
#include "ui/platform/screen_centre.h"
#include "ui/widgets/multi_line_edit_box.h"

namespace brontel {

namespace {

const QString kTitle = QStringLiteral("编辑按钮文本");
const QString kHeading = QStringLiteral("编辑按钮文本");
const QString kOkText = QStringLiteral("确定");
const QString kCancelText = QStringLiteral("取消");

constexpr QSize kSize(504, 349);

}  // namespace

// editingText_ is a reference, so the caller's string must outlive the editor. edit() meets this,
// because its editor is destroyed before the call returns.
CaptionEditor::CaptionEditor(std::string& editingText, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), editingText_(editingText) {
    setWindowTitle(kTitle);
    makeCaptionDialogWindow(*this, kSize);
    placeControls();
    // This comes after placeControls(), because textBox_ is still null until that call creates it.
    textBox_->setPlainText(QString::fromStdString(editingText_));
    centreOnScreen(*this);
}

bool CaptionEditor::edit(std::string& editingText, QWidget* parent) {
    CaptionEditor editor(editingText, parent);
    return editor.exec() == QDialog::Accepted;
}

void CaptionEditor::placeControls() {
    auto* heading = new QLabel(kHeading, this);
    heading->setObjectName(QStringLiteral("标签1"));
    heading->setGeometry(7, 0, 104, 24);
    heading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    textBox_ = new MultiLineEditBox(this);
    textBox_->setObjectName(QStringLiteral("编辑框1"));
    textBox_->setGeometry(4, 24, 496, 288);
    // Lines wrap at the box's edge and the view follows the caret, so no bars are needed.
    textBox_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    textBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Enter breaks the line, so the keyboard confirms with Ctrl+Enter and leaves the text
    // with Tab: a caption has no use for a tab character.
    textBox_->setTabChangesFocus(true);
    auto* confirmKey = new QAction(kOkText, this);
    confirmKey->setObjectName(QStringLiteral("确定_命令"));
    // Ctrl with either the main Return key or the keypad Enter confirms. Plain Enter stays a line
    // break in the box.
    confirmKey->setShortcuts({Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter});
    addAction(confirmKey);
    connect(confirmKey, &QAction::triggered, this, &CaptionEditor::confirm);

    QPushButton* ok = addCaptionDialogButton(*this, kOkText, QRect(185, 316, 64, 24));
    ok->setObjectName(QStringLiteral("按钮预览_按钮"));
    connect(ok, &QPushButton::clicked, this, &CaptionEditor::confirm);

    QPushButton* cancel = addCaptionDialogButton(*this, kCancelText, QRect(255, 316, 64, 24));
    cancel->setObjectName(QStringLiteral("按钮预览_按钮1"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CaptionEditor::confirm() {
    // toStdString() gives UTF-8, the same encoding that fromStdString() assumed when the text was
    // loaded, so an untouched caption comes back unchanged.
    editingText_ = textBox_->toPlainText().toStdString();
    accept();
}

}  // namespace brontel
