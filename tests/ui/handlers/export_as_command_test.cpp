#include "ui/handlers/export_as_command.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

#include "act_when_shown.h"
#include "design/design_file.h"
#include "design/design_writer.h"
#include "export/bmp_encoder.h"
#include "export/export_file_names.h"
#include "ui/application_shell.h"
#include "ui/dialogs/export_as_dialog.h"
#include "ui/dialogs/preview_export_dialog.h"
#include "ui/handlers/document_commands.h"
#include "ui/handlers/preview_command.h"
#include "ui/platform/export_desktop.h"
#include "ui/widgets/edit_box.h"
#include "ui/window/face_board.h"
#include "ui/window/main_window.h"
#include "ui/window/shared_group.h"
#include "ui/window/window_design.h"

namespace brontel {
namespace {

// Answers in the user's place and remembers what the export asked.
class FakeDesktop : public ExportDesktop {
public:
    QString outputDir() const override { return folder; }
    void warn(const QString& text, const QString&) override { warnings.push_back(text); }
    bool askYesNo(const QString& text, const QString&) override {
        questions.push_back(text);
        return answer;
    }
    void openFolder(const QString& opened) override { openedFolders.push_back(opened); }

    QString folder;
    bool answer = true;
    QStringList warnings, questions, openedFolders;
};

// The wired main window; the command runs on its board, the dialog answered by the test.
class ExportAsCommandTest : public testing::Test {
protected:
    ExportAsCommandTest() {
        shell.openMainWindow();
        desktop.folder = scratch.filePath("out");
    }

    // Runs the command, setting the dialog's controls by their names.
    void run(const QString& format, const QList<int>& scales, const QString& kit = "无",
             const QString& layout = "四个文件") {
        runExportAsCommand(
            *shell.mainWindow(), shell.sharedSettings(), desktop,
            [&](ExportAsDialog& dialog) {
                EXPECT_EQ(dialog.findChild<QLineEdit*>("导出为_文件夹_编辑框")->text(),
                          desktop.folder);
                auto* formatBox = dialog.findChild<QComboBox*>("导出为_格式_组合框");
                formatBox->setCurrentIndex(formatBox->findText(format, Qt::MatchStartsWith));
                for (int scale = 1; scale <= 4; ++scale) {
                    dialog.findChild<QCheckBox*>(QString("导出为_%1倍_复选框").arg(scale))
                        ->setChecked(scales.contains(scale));
                }
                auto* kitBox = dialog.findChild<QComboBox*>("导出为_皮肤_组合框");
                kitBox->setCurrentIndex(kitBox->findText(kit));
                auto* layoutBox = dialog.findChild<QComboBox*>("导出为_排列_组合框");
                layoutBox->setCurrentIndex(layoutBox->findText(layout));
                return true;
            },
            shell.mainWindow());
    }

    // What the dialog shows when the command runs next; the dialog is cancelled.
    ExportOptions offeredChoices() {
        ExportOptions offered;
        runExportAsCommand(
            *shell.mainWindow(), shell.sharedSettings(), desktop,
            [&](ExportAsDialog& dialog) {
                offered = dialog.options();
                return false;
            },
            shell.mainWindow());
        return offered;
    }

    std::optional<ExportOptions> designChoices() {
        return designOfWindow(*shell.mainWindow(), shell.sharedSettings()).exportOptions;
    }

    QByteArray file(const QString& name) const {
        QFile f(QDir(desktop.folder).filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    ApplicationShell shell;
    QTemporaryDir scratch;
    FakeDesktop desktop;
};

// The default choices write what "导出图片" writes: the board's four cells as BMP files.
TEST_F(ExportAsCommandTest, BmpAtOneTimesIsExactlyTheBoardsCells) {
    run("BMP", {1});
    const FaceBoard& board = shell.mainWindow()->board();
    for (ButtonState state : kButtonStates) {
        const QString name =
            QString::fromUtf8(std::array{"按钮_正常图片.bmp", "按钮_点燃图片.bmp",
                                         "按钮_按下图片.bmp", "按钮_禁止图片.bmp"}[indexOf(state)]);
        const Bytes expected = encodeBmp(captureCell(board, state));
        const QByteArray written = file(name);
        EXPECT_EQ(Bytes(written.begin(), written.end()), expected) << name.toStdString();
    }
    EXPECT_TRUE(desktop.warnings.isEmpty());
    EXPECT_EQ(desktop.questions, QStringList{"是否打开目录？"});
    EXPECT_EQ(desktop.openedFolders, QStringList{desktop.folder});
}

// Corners applied at an older size keep their region when the faces are resized, on the
// board and so in the export.
TEST_F(ExportAsCommandTest, CornersAppliedAtAnOlderSizeAreExportedAsTheBoardShowsThem) {
    MainWindow& window = *shell.mainWindow();
    window.findChild<EditBox*>("统一按钮_角度_编辑框")->setContent("40");
    window.findChild<EditBox*>("统一按钮_宽度_编辑框")->setContent("100");
    run("BMP", {1});
    for (ButtonState state : kButtonStates) {
        const QByteArray written = file(QString::fromUtf8(kExportFileNames[indexOf(state)]));
        EXPECT_EQ(Bytes(written.begin(), written.end()),
                  encodeBmp(captureCell(window.board(), state)));
    }
}

TEST_F(ExportAsCommandTest, PngAtTwoScalesWithAWebSkin) {
    run("PNG", {1, 2}, "网页 CSS");
    QStringList names = QDir(desktop.folder).entryList(QDir::Files);
    EXPECT_TRUE(names.contains("brontel.css") && names.contains("demo.html"));
    const QString stem = names.contains("按钮_状态图片.png") ? "按钮_状态图片" : "按钮_正常图片";
    const QImage one = QImage::fromData(file(stem + ".png"));
    const QImage two = QImage::fromData(file(stem + "@2x.png"));
    ASSERT_FALSE(one.isNull()) << names.join(' ').toStdString();
    EXPECT_EQ(two.size(), one.size() * 2);
}

// A folder that cannot hold the files: every file is named, and no folder is offered.
TEST_F(ExportAsCommandTest, FilesThatCannotBeWrittenAreNamed) {
    QFile blocker(desktop.folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    run("BMP", {1, 2});
    ASSERT_EQ(desktop.warnings.size(), 1);
    for (const char* name : {"按钮_正常图片.bmp", "按钮_禁止图片@2x.bmp"}) {
        EXPECT_TRUE(desktop.warnings[0].contains(QString::fromUtf8(name)))
            << desktop.warnings[0].toStdString();
    }
    EXPECT_EQ(desktop.questions, QStringList{});
}

// A width field holding 0 leaves the faces without pixels: BMP files are the empty cells the
// preview's export writes, and PNG is refused, saying why, with nothing written.
TEST_F(ExportAsCommandTest, AButtonWithoutPixelsIsWrittenEmptyAsBmpAndRefusedAsPng) {
    shell.mainWindow()->findChild<EditBox*>("统一按钮_宽度_编辑框")->setContent("0");
    run("PNG", {1});
    ASSERT_EQ(desktop.warnings.size(), 1);
    EXPECT_EQ(desktop.warnings[0],
              "按钮宽度为 0 像素，PNG 图片至少要有 1 个像素，未写入任何文件。"
              "请把按钮的宽度和高度设为至少 1，或把格式改为 BMP。");
    EXPECT_FALSE(QDir(desktop.folder).exists());
    EXPECT_EQ(desktop.questions, QStringList{});
    run("BMP", {1, 2});
    EXPECT_EQ(desktop.warnings.size(), 1);
    EXPECT_EQ(desktop.questions, QStringList{"是否打开目录？"});
    const QStringList names = QDir(desktop.folder).entryList(QDir::Files);
    EXPECT_EQ(names.size(), 8);
    for (const QString& name : names) EXPECT_TRUE(file(name).isEmpty()) << name.toStdString();
}

// Ctrl+E in the main window opens the dialog on the output folder; cancelling writes nothing.
TEST_F(ExportAsCommandTest, ControlEOpensTheDialog) {
    shell.mainWindow()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shell.mainWindow()));
    test::ActWhenShown<ExportAsDialog> cancel([](ExportAsDialog* dialog) { dialog->reject(); });
    QTest::keyClick(shell.mainWindow(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(cancel.acted());
}

// The choices of an export become the design's, and the next export starts from them; a
// cancelled dialog changes nothing.
TEST_F(ExportAsCommandTest, TheChoicesAreKeptInTheDesignAndOfferedAgain) {
    EXPECT_EQ(offeredChoices(), ExportOptions{});
    EXPECT_FALSE(designChoices());
    run("PNG", {2, 3}, "无", "一张图，左右排列");
    const ExportOptions chosen{ImageFormat::Png, {2, 3}, SheetLayout::Horizontal, SkinKit::None};
    EXPECT_EQ(designChoices(), chosen);
    EXPECT_EQ(offeredChoices(), chosen);
    EXPECT_EQ(designChoices(), chosen);
}

// The state of an item of a combo box: offered or not, and its tooltip.
struct ItemOffer {
    bool enabled;
    QString toolTip;
};

ItemOffer offerOf(QComboBox& box, const QString& text) {
    const int index = box.findText(text);
    const auto* model = qobject_cast<const QStandardItemModel*>(box.model());
    return {model->item(index)->isEnabled(), box.itemData(index, Qt::ToolTipRole).toString()};
}

// What cannot be exported cannot be chosen: the Qt skin and a sheet exclude each other, and
// the last scale cannot be cleared. The choice that is out says why in its tooltip, and the
// keyboard passes over it. Until now the Qt skin took a sheet, wrote four files and kept
// "files" without a word.
TEST_F(ExportAsCommandTest, AChoiceThatCannotBeHonouredIsDisabledAndSaysWhy) {
    runExportAsCommand(
        *shell.mainWindow(), shell.sharedSettings(), desktop,
        [&](ExportAsDialog& dialog) {
            dialog.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            auto& layout = *dialog.findChild<QComboBox*>("导出为_排列_组合框");
            auto& kit = *dialog.findChild<QComboBox*>("导出为_皮肤_组合框");
            kit.setCurrentIndex(kit.findText("Qt 样式表"));
            for (const char* sheet : {"一张图，上下排列", "一张图，左右排列"}) {
                SCOPED_TRACE(sheet);
                const ItemOffer offer = offerOf(layout, sheet);
                EXPECT_FALSE(offer.enabled);
                EXPECT_TRUE(offer.toolTip.startsWith("只有网页 CSS 皮肤把各状态拼成一张图"))
                    << offer.toolTip.toStdString();
            }
            layout.setFocus();
            QTest::keyClick(&layout, Qt::Key_Down);
            EXPECT_EQ(layout.currentText(), "四个文件");

            kit.setCurrentIndex(kit.findText("无"));
            EXPECT_TRUE(offerOf(layout, "一张图，上下排列").enabled);
            layout.setCurrentIndex(layout.findText("一张图，上下排列"));
            for (const char* other : {"Qt 样式表", "GTK 4 样式表", "Android 九宫格图"}) {
                EXPECT_FALSE(offerOf(kit, other).enabled) << other;
            }
            EXPECT_TRUE(offerOf(kit, "网页 CSS").enabled);
            EXPECT_EQ(offerOf(kit, "网页 CSS").toolTip, "");

            auto* one = dialog.findChild<QCheckBox*>("导出为_1倍_复选框");
            auto* two = dialog.findChild<QCheckBox*>("导出为_2倍_复选框");
            QTest::mouseClick(two, Qt::LeftButton);
            EXPECT_TRUE(one->isEnabled());
            QTest::mouseClick(one, Qt::LeftButton);
            EXPECT_FALSE(two->isEnabled());
            EXPECT_FALSE(two->toolTip().isEmpty());
            QTest::mouseClick(two, Qt::LeftButton);
            EXPECT_TRUE(two->isChecked());
            return true;
        },
        shell.mainWindow());
    const ExportOptions chosen{ImageFormat::Bmp, {2}, SheetLayout::Vertical, SkinKit::None};
    EXPECT_EQ(designChoices(), chosen);
}

// The dialog opens on the folder last exported into, for the rest of the session; the
// design keeps no folder.
TEST_F(ExportAsCommandTest, TheDialogRemembersItsFolderForTheSession) {
    const QString elsewhere = scratch.filePath("别处");
    const auto exportInto = [&](const QString& folder) {
        QString offered;
        runExportAsCommand(
            *shell.mainWindow(), shell.sharedSettings(), desktop,
            [&](ExportAsDialog& dialog) {
                auto* field = dialog.findChild<QLineEdit*>("导出为_文件夹_编辑框");
                offered = field->text();
                field->setText(folder);
                return true;
            },
            shell.mainWindow());
        return offered;
    };
    EXPECT_EQ(exportInto(elsewhere), desktop.folder);
    EXPECT_TRUE(QFileInfo::exists(QDir(elsewhere).filePath("按钮_正常图片.bmp")));
    EXPECT_EQ(exportInto(desktop.folder), elsewhere);
    EXPECT_EQ(exportInto(desktop.folder), desktop.folder);
}

// Choosing is a change of the document: undone and redone like any other, and reopened
// with the design file.
TEST_F(ExportAsCommandTest, TheChoicesAreUndoneRedoneSavedAndOpened) {
    DocumentCommands& commands = *shell.documentCommands();
    run("PNG", {1, 2}, "网页 CSS");
    const ExportOptions chosen{ImageFormat::Png, {1, 2}, SheetLayout::Files, SkinKit::Css};
    commands.undoCommand();
    EXPECT_FALSE(designChoices());
    EXPECT_EQ(offeredChoices(), ExportOptions{});
    commands.redoCommand();
    EXPECT_EQ(designChoices(), chosen);

    const QString path = scratch.filePath("按钮.brontel");
    ASSERT_FALSE(saveDesignFile(path, commands.history().currentText()));
    commands.undoCommand();
    ASSERT_TRUE(commands.openFile(path));
    EXPECT_EQ(designChoices(), chosen);
    EXPECT_EQ(offeredChoices(), chosen);
}

// Right-clicking the window offers "导出为…" with its shortcut, and choosing it opens the dialog.
TEST_F(ExportAsCommandTest, TheWindowsRightClickMenuOffersIt) {
    MainWindow& window = *shell.mainWindow();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                            window.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&window, &click);
    auto* menu = window.findChild<QMenu*>("设计菜单");
    ASSERT_NE(menu, nullptr);
    QAction* command = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->objectName() == "导出为_命令") command = action;
    }
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->text(), "导出为…");
    EXPECT_EQ(command->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    test::ActWhenShown<ExportAsDialog> cancel([](ExportAsDialog* dialog) { dialog->reject(); });
    menu->hide();
    command->trigger();
    EXPECT_TRUE(cancel.acted());
}

// The preview dialog, opened by "预览导出", offers "导出为…" in its own right-click menu and
// on Ctrl+E; its dialog opens over the preview.
TEST_F(ExportAsCommandTest, ThePreviewDialogOffersItInItsMenuAndOnControlE) {
    MainWindow& window = *shell.mainWindow();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    bool overPreview = false;
    bool keyOpened = false;
    test::ActWhenShown<PreviewExportDialog> usePreview([&](PreviewExportDialog* preview) {
        auto* button = preview->findChild<QWidget*>("图形按钮");
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                                button->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(button, &click);
        auto* menu = preview->findChild<QMenu*>("预览菜单");
        ASSERT_NE(menu, nullptr);
        ASSERT_FALSE(menu->actions().isEmpty());
        EXPECT_EQ(menu->actions()[0]->text(), "导出为…");
        menu->hide();
        {
            test::ActWhenShown<ExportAsDialog> cancel([&](ExportAsDialog* dialog) {
                overPreview = dialog->parentWidget() == preview;
                dialog->reject();
            });
            menu->actions()[0]->trigger();
        }
        preview->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(preview));
        test::ActWhenShown<ExportAsDialog> cancelKey([&](ExportAsDialog* dialog) {
            keyOpened = true;
            dialog->reject();
        });
        QTest::keyClick(preview, Qt::Key_E, Qt::ControlModifier);
        preview->reject();
    });
    QTest::mouseClick(window.sharedGroup().previewExport, Qt::LeftButton);
    EXPECT_TRUE(usePreview.acted());
    EXPECT_TRUE(overPreview);
    EXPECT_TRUE(keyOpened);
}

}  // namespace
}  // namespace brontel

namespace brontel {
namespace {

// The three toolkit kits are offered beside Qt and the web; a design that cannot stretch (the
// initial one's four captions differ) is told why in the dialog before the export, and its
// kit is written and kept in the design.
TEST_F(ExportAsCommandTest, TheToolkitKitsAreOfferedWithTheirNoteAndKept) {
    QStringList notes;
    runExportAsCommand(
        *shell.mainWindow(), shell.sharedSettings(), desktop,
        [&](ExportAsDialog& dialog) {
            auto* kitBox = dialog.findChild<QComboBox*>("导出为_皮肤_组合框");
            auto* note = dialog.findChild<QLabel*>("导出为_说明_标签");
            for (const char* kit :
                 {"无", "GTK 4 样式表", "Qt Quick（Imagine 风格）", "Android 九宫格图"}) {
                const int index = kitBox->findText(QString::fromUtf8(kit));
                EXPECT_GE(index, 0) << kit;
                kitBox->setCurrentIndex(index);
                notes.append(note->isHidden() ? QString() : note->text());
            }
            dialog.findChild<QCheckBox*>("导出为_2倍_复选框")->setChecked(true);
            return true;
        },
        shell.mainWindow());
    EXPECT_EQ(notes[0], QString());
    for (int i = 1; i < 4; ++i) {
        EXPECT_TRUE(notes[i].startsWith("注意：") && notes[i].contains("各状态的按钮文字不同"))
            << notes[i].toStdString();
    }
    EXPECT_FALSE(file("drawable-xhdpi/brontel_button_pressed.9.png").isEmpty());
    EXPECT_FALSE(file("drawable/brontel_button.xml").isEmpty());
    EXPECT_EQ(designChoices()->kit, SkinKit::Android);
    EXPECT_EQ(designChoices()->scales, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace brontel
