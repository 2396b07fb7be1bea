#include "ui/handlers/accessibility_command.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "export/bmp_encoder.h"
#include "ui/application_shell.h"
#include "ui/dialogs/accessibility_dialog.h"
#include "ui/dialogs/export_as_dialog.h"
#include "ui/handlers/document_commands.h"
#include "ui/handlers/export_as_command.h"
#include "ui/handlers/preview_command.h"
#include "ui/platform/export_desktop.h"
#include "ui/widgets/colour_picker.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/edit_box.h"
#include "ui/widgets/face_widget.h"
#include "ui/window/face_board.h"
#include "ui/window/main_window.h"
#include "ui/window/window_design.h"

namespace brontel {
namespace {

class QuietDesktop : public ExportDesktop {
public:
    QString outputDir() const override { return folder; }
    void warn(const QString&, const QString&) override {}
    bool askYesNo(const QString&, const QString&) override { return false; }
    void openFolder(const QString&) override {}
    QString folder;
};

// The wired main window, shown, with the command's dialog opened through its shortcut.
class AccessibilityCommandTest : public testing::Test {
protected:
    AccessibilityCommandTest() {
        shell.openMainWindow();
        window().show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window()));
        desktop.folder = scratch.filePath("out");
    }

    MainWindow& window() { return *shell.mainWindow(); }

    AccessibilityDialog* openDialog() {
        window().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window()));
        QTest::keyClick(&window(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        auto* dialog = window().findChild<AccessibilityDialog*>("无障碍检查_对话框");
        EXPECT_TRUE(dialog != nullptr && dialog->isVisible());
        QCoreApplication::processEvents();
        return dialog;
    }

    template <typename T>
    T& in(AccessibilityDialog* dialog, const char* name) {
        T* control = dialog->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(control, nullptr) << name;
        return *control;
    }

    QString cell(AccessibilityDialog* dialog, ButtonState state, int column) {
        QCoreApplication::processEvents();
        const QTableWidgetItem* item =
            in<QTableWidget>(dialog, "无障碍_检查_表格").item(int(indexOf(state)), column);
        return item ? item->text() : QString();
    }

    FaceWidget& normalFace() { return window().board().face(ButtonState::Normal); }

    ApplicationShell shell;
    QTemporaryDir scratch;
    QuietDesktop desktop;
};

// The right-click menu offers the command with its shortcut; the dialog leaves the window
// free, and its table reads the board's four faces.
TEST_F(AccessibilityCommandTest, TheMenuAndTheShortcutOpenTheDialogBesideTheWindow) {
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                            window().mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&window(), &click);
    auto* menu = window().findChild<QMenu*>("设计菜单");
    ASSERT_NE(menu, nullptr);
    QAction* command = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->objectName() == "无障碍检查_命令") command = action;
    }
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->text(), "无障碍检查…");
    EXPECT_EQ(command->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    menu->hide();

    AccessibilityDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(cell(dialog, ButtonState::Normal, 0), "正常");
    EXPECT_EQ(cell(dialog, ButtonState::Normal, 1), "12.29");  // black on 0xFFA8FF
    EXPECT_EQ(cell(dialog, ButtonState::Normal, 2), "AAA");
    EXPECT_EQ(cell(dialog, ButtonState::Disabled, 2), "豁免");
    EXPECT_TRUE(in<QLabel>(dialog, "无障碍_结论_标签").text().startsWith("通过"));
}

// The table follows the design as it changes, through the window's own controls.
TEST_F(AccessibilityCommandTest, TheTableFollowsEveryChange) {
    AccessibilityDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    window().findChild<ColourPicker*>("按钮点燃_按钮文字颜色_颜色选择器")->pickColour(0xFFD2A2);
    EXPECT_EQ(cell(dialog, ButtonState::Hot, 1), "1.00");
    EXPECT_EQ(cell(dialog, ButtonState::Hot, 2), "不足");
    EXPECT_TRUE(in<QLabel>(dialog, "无障碍_结论_标签").text().startsWith("未通过"));
    window().findChild<EditBox*>("统一按钮_宽度_编辑框")->setContent("30");
    EXPECT_TRUE(cell(dialog, ButtonState::Pressed, 4).contains("文字被截断"));
}

// The ring's settings change the design at once, show on the board's normal face while the
// dialog is open (never in a capture), and undo (Ctrl+Z in the dialog too) takes each change
// back, in the dialog as well.
TEST_F(AccessibilityCommandTest, TheRingIsAChangeOfTheDesignShownOnTheNormalFace) {
    AccessibilityDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    const QImage bare = normalFace().grabFace();
    auto& ringBox = in<QCheckBox>(dialog, "无障碍_焦点框_选择框");
    ringBox.click();
    ASSERT_TRUE(window().focusRing());
    EXPECT_EQ(*window().focusRing(), FocusRing{});
    EXPECT_EQ(normalFace().shownFocusRing(), FocusRing{});
    EXPECT_NE(normalFace().grab().toImage().convertToFormat(QImage::Format_RGB32), bare);
    EXPECT_EQ(normalFace().grabFace(), bare);

    auto& width = in<ComboBox>(dialog, "无障碍_焦点框宽度_组合框");
    width.chooseIndex(width.findData(4));
    in<ComboBox>(dialog, "无障碍_选中外观_组合框").chooseIndex(1);  // 点燃
    const Design design = designOfWindow(window(), shell.sharedSettings());
    EXPECT_EQ(design.focusRing->width, 4);
    EXPECT_EQ(design.checkedLook, CheckedLook::Hot);

    DocumentCommands& commands = *shell.documentCommands();
    // The window's keys answer in the dialog.
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    QTest::keyClick(dialog, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window().checkedLook(), CheckedLook::Pressed);
    commands.undoCommand();  // the ring's two changes came from one source in one second
    EXPECT_FALSE(window().focusRing());
    EXPECT_FALSE(ringBox.isChecked());
    EXPECT_FALSE(normalFace().shownFocusRing());
    commands.redoCommand();
    EXPECT_TRUE(ringBox.isChecked());
    dialog->reject();
    EXPECT_FALSE(normalFace().shownFocusRing());
    EXPECT_TRUE(window().focusRing());
}

// With a ring the export writes the focus image, the normal cell with its ring as the
// preview shows it; "导出为…" warns in one line when a caption falls below AA.
TEST_F(AccessibilityCommandTest, TheExportWritesTheFocusImageAndWarnsBelowAA) {
    const FocusRing ring{0x0000FF, 3, 2, FocusRingStyle::Solid};
    window().chooseFocusRing(ring, nullptr);
    QString warning;
    const auto exportBmp = [&](ExportAsDialog& dialog) {
        const auto* label = dialog.findChild<QLabel*>("导出为_无障碍_标签");
        warning = label->isVisibleTo(&dialog) ? label->text() : QString();
        return true;
    };
    runExportAsCommand(window(), shell.sharedSettings(), desktop, exportBmp, &window());
    EXPECT_TRUE(warning.isEmpty());
    QFile focus(QDir(desktop.folder).filePath("按钮_焦点图片.bmp"));
    ASSERT_TRUE(focus.open(QIODevice::ReadOnly));
    const QByteArray written = focus.readAll();
    EXPECT_EQ(Bytes(written.begin(), written.end()), captureFocusImage(window().board(), ring));

    window().findChild<ColourPicker*>("按钮按下_按钮文字颜色_颜色选择器")->pickColour(0x9BFF9B);
    window().findChild<ColourPicker*>("按钮点燃_按钮文字颜色_颜色选择器")->pickColour(0xFFD2A2);
    runExportAsCommand(window(), shell.sharedSettings(), desktop, exportBmp, &window());
    EXPECT_EQ(warning, "注意：点燃、按下的文字对比度低于 AA（见“无障碍检查…”）");
}

}  // namespace
}  // namespace brontel
