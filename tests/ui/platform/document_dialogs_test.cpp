#include "ui/platform/document_dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>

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

}  // namespace
}  // namespace brontel
