/*
 * Opens the picture chooser through DesktopChooserDialogs, then ActWhenShown reads the real
 * QFileDialog's title, filters and preselected filter the moment it shows. It rejects the dialog
 * at once, so the call returns no value.
 */
#include "ui/dialogs/chooser_dialogs.h"

#include <gtest/gtest.h>

#include <QFileDialog>

#include "act_when_shown.h"
#include "ui/dialogs/picture_file_chooser.h"

namespace brontel {
namespace {

// The real file dialog, as the picture fields open it, read as soon as it shows.
TEST(DesktopChooserDialogs, ThePictureDialogOffersItsTypesEveryReadableTypeAndAllFiles) {
    PictureFileChooser chooser("通用对话框1", nullptr);
    QStringList offered;
    QString selected;
    QString title;
    // Rejecting inside the callback lets choosePictureFile return, so the test never waits on a
    // person.
    test::ActWhenShown<QFileDialog> read([&](QFileDialog* dialog) {
        offered = dialog->nameFilters();
        selected = dialog->selectedNameFilter();
        title = dialog->windowTitle();
        dialog->reject();
    });
    DesktopChooserDialogs dialogs;
    EXPECT_FALSE(dialogs.choosePictureFile(chooser).has_value());
    ASSERT_TRUE(read.acted()) << "no file dialog opened";
    EXPECT_EQ(title, "选择背景图片");
    EXPECT_EQ(offered,
              QStringList({"图片文件 (*.jpg *.gif *.bmp *.ico *.cur)",
                           "所有支持的图片 (*.bmp *.jpg *.jpeg *.png *.gif *.ico *.cur *.pcx)",
                           "所有文件 (*)"}));
    EXPECT_EQ(selected, offered.value(0));
}

}  // namespace
}  // namespace brontel
