#include "ui/platform/document_dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <functional>

#include "act_when_shown.h"
#include "support/scratch_folder.h"

namespace brontel {
namespace {

// A name typed without a type is saved as a design file, and when a design of that name
// exists the dialog asks before replacing it.
TEST(DesktopDocumentDialogs, ANameWithoutATypeGetsItBeforeReplacingAskedAbout) {
    ScratchFolder folder;
    const QString existing = folder.write("按钮.brontel", "{}");
    for (QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        int questions = 0;
        test::ActWhenShown<QFileDialog> typeName([&](QFileDialog* dialog) {
            test::ActWhenShown<QMessageBox> replace([&](QMessageBox* box) {
                ++questions;
                box->button(answer)->click();
            });
            dialog->selectFile(folder.filePath("按钮"));
            QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
            if (dialog->isVisible()) dialog->reject();
        });
        DesktopDocumentDialogs dialogs;
        const std::optional<QString> chosen =
            dialogs.chooseDesignToSave(nullptr, folder.filePath("新.brontel"));
        EXPECT_TRUE(typeName.acted());
        EXPECT_EQ(questions, 1);
        EXPECT_EQ(chosen, answer == QMessageBox::Yes ? std::optional(existing) : std::nullopt);
    }
}

// The question names the file and offers 覆盖, 另存为… and 取消; Enter gives the answer that
// loses nothing, Escape cancels.
TEST(DesktopDocumentDialogs, AFileChangedElsewhereIsOverwrittenOnlyOnItsOwnButton) {
    using Answer = DocumentDialogs::OverwriteAnswer;
    const auto clicking = [](const char* text) {
        return [text](QMessageBox* box) {
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == text) button->click();
            }
        };
    };
    const std::pair<std::function<void(QMessageBox*)>, Answer> cases[] = {
        {clicking("覆盖"), Answer::Overwrite},
        {clicking("另存为…"), Answer::SaveAs},
        {clicking("取消"), Answer::Cancel},
        {[](QMessageBox* box) { box->defaultButton()->click(); }, Answer::SaveAs},
        {[](QMessageBox* box) { box->escapeButton()->click(); }, Answer::Cancel},
    };
    QWidget window;
    for (const auto& [act, expected] : cases) {
        QString question;
        // Captured by name: clang before 16 cannot capture a structured binding itself.
        test::ActWhenShown<QMessageBox> answer([&, &act = act](QMessageBox* box) {
            question = box->text();
            act(box);
        });
        DesktopDocumentDialogs dialogs;
        EXPECT_EQ(dialogs.askToOverwriteChangedFile(&window, "/设计/按钮.brontel"), expected);
        EXPECT_TRUE(question.startsWith("“按钮.brontel”已被其他程序修改"))
            << question.toStdString();
    }
}

}  // namespace
}  // namespace brontel
