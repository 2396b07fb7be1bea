/*
 * Tests PreviewExportDialog against a fixture whose SharedSettings hold a 100 by 50 button with a
 * corner diameter of 20, and one solid-colour BMP for each button state. A FakeDesktop answers in
 * the user's place and keeps, in call order, each warning, question and folder opening. Each test
 * opens the dialog, finds its controls by object name and clicks them. It then compares the
 * written files byte for byte with the settings' images and compares the desktop log with the
 * expected sequence. The cases cover layout, window placement, the image button's pictures and
 * mask, the disable box, export outcomes on disk, and focus by Tab.
 */
#include "ui/dialogs/preview_export_dialog.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>
#include <vector>

#include "export/bmp_encoder.h"
#include "export/rounded_region.h"
#include "ui/platform/export_desktop.h"
#include "ui/widgets/group_box.h"
#include "ui/widgets/state_image_button.h"
#include "ui/window/main_window.h"

namespace brontel {
namespace {

// Indexed by indexOf(state): 0 normal, 1 hot, 2 pressed, 3 disabled, as the picture checks further
// down pair them.
const PerState<QColor> kStateColours{QColor(200, 0, 0), QColor(0, 200, 0), QColor(0, 0, 200),
                                     QColor(120, 120, 120)};
// The names the export writes in the output folder, one per state and indexed like kStateColours.
const PerState<QString> kFileNames{"按钮_正常图片.bmp", "按钮_点燃图片.bmp", "按钮_按下图片.bmp",
                                   "按钮_禁止图片.bmp"};

// The bytes serve both as the dialog's input and as the exact file content expected after an
// export.
Bytes solidBmp(QColor colour, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return encodeBmp(image);
}

// A file that can't be opened reads as empty Bytes, so it compares equal to an empty image;
// existence must be checked on its own where that matters.
Bytes readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray data = file.readAll();
    return Bytes(data.begin(), data.end());
}

// Answers in the user's place and remembers, in order, what the export asked for.
class FakeDesktop : public ExportDesktop {
public:
    QString outputDir() const override { return folder; }
    void warn(const QString& text, const QString& title) override {
        log.push_back("warn " + title);
        warnings.push_back(text);
    }
    // The question's title and text go into the log, so a test can check that the exact question
    // was asked.
    bool askYesNo(const QString& text, const QString& title) override {
        log.push_back("ask " + title + " " + text);
        return answer;
    }
    void openFolder(const QString& opened) override { log.push_back("open " + opened); }

    QString folder;
    // What every askYesNo returns; a yes is expected to be followed by an openFolder entry.
    bool answer = false;
    // Entries read "warn <title>", "ask <title> <text>" or "open <folder>", in the order the
    // export called them.
    QStringList log;
    // The full warning texts, kept apart so that log entries compare on the title alone.
    QStringList warnings;
};

class PreviewExportDialogTest : public ::testing::Test {
protected:
    // 100 by 50 matches both the images' size and the image button's expected geometry. The folder
    // is the temporary directory, which already exists.
    PreviewExportDialogTest() {
        shared_.buttonWidth = 100;
        shared_.buttonHeight = 50;
        shared_.cornerDiameter = 20;
        for (const ButtonState state : kButtonStates)
            shared_.stateImages[indexOf(state)] =
                solidBmp(kStateColours[indexOf(state)], {100, 50});
        desktop_.folder = outputFolder_.path();
    }

    // Assigning the unique_ptr destroys any earlier dialog, so a loop can open a fresh one per
    // case. Waiting for exposure makes later clicks and grabs land on a painted window.
    PreviewExportDialog& openDialog() {
        dialog_ = std::make_unique<PreviewExportDialog>(shared_, desktop_);
        dialog_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
        return *dialog_;
    }

    template <typename T>
    T* control(const char* name) {
        // Null when no child has that name; callers that need the widget assert on it first.
        return dialog_->findChild<T*>(QString::fromUtf8(name));
    }

    StateImageButton* imageButton() { return control<StateImageButton>("图形按钮"); }
    void clickExport() {
        QTest::mouseClick(control<QPushButton>("按钮预览_按钮1"), Qt::LeftButton);
    }
    void clickDisable() {
        QTest::mouseClick(control<QCheckBox>("禁止按钮_选择框"), Qt::LeftButton);
    }
    QString exported(ButtonState state) const {
        return QDir(desktop_.folder).filePath(kFileNames[indexOf(state)]);
    }

    SharedSettings shared_;
    QTemporaryDir outputFolder_;
    FakeDesktop desktop_;
    // Declared last, so it is destroyed before the settings and desktop it was built from.
    std::unique_ptr<PreviewExportDialog> dialog_;
};

// Parent is the parent's object name, with "" meaning the dialog itself. Place is the geometry
// relative to that parent. A null text skips the text check.
struct Placement {
    const char* name;
    const char* parent;
    QRect place;
    const char* text;
};

TEST_F(PreviewExportDialogTest, PlacesItsControls) {
    openDialog();
    EXPECT_EQ(dialog_->windowTitle(), "按钮预览 导出");
    EXPECT_EQ(dialog_->size(), QSize(304, 270));
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    EXPECT_EQ(dialog_->minimumSize(), dialog_->maximumSize());
    EXPECT_TRUE(dialog_->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(dialog_->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(dialog_->palette().color(QPalette::Window), QColor(Qt::white));

    const std::vector<Placement> placements{
        {"按钮预览_按钮1", "", {217, 7, 71, 24}, "导出图片"},
        {"分组框7", "", {6, 11, 296, 256}, nullptr},
        {"禁止按钮_选择框", "分组框7", {17, -2, 72, 24}, "禁止按钮"},
        {"图形按钮", "分组框7", {12, 27, 100, 50}, nullptr},
    };
    for (const Placement& placement : placements) {
        SCOPED_TRACE(placement.name);
        const QWidget* widget = control<QWidget>(placement.name);
        ASSERT_NE(widget, nullptr);
        const QWidget* parent = widget->parentWidget();
        EXPECT_EQ(parent == dialog_.get() ? QString() : parent->objectName(), placement.parent);
        EXPECT_EQ(widget->geometry(), placement.place);
        if (placement.text) {
            EXPECT_EQ(widget->property("text").toString(), placement.text);
        }
    }
    EXPECT_EQ(control<GroupBox>("分组框7")->title(), "预览按钮效果");
    EXPECT_FALSE(control<QCheckBox>("禁止按钮_选择框")->isChecked());
    // The export button stands on the group's edge and must stay clickable there.
    EXPECT_EQ(dialog_->childAt(250, 12), control<QWidget>("按钮预览_按钮1"));
}

// Where a window whose outer frame is `outer` stands when centred on the screen.
QPoint centredFramePlace(QSize outer) {
    // Integer division rounds down. For example, a 1920 by 1080 screen and a 314 by 300 frame give
    // a top-left of (803, 390).
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return screen.topLeft() +
           QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2);
}

TEST_F(PreviewExportDialogTest, CentresItsOuterFrameAsTheMainWindowDoes) {
    const PreviewExportDialog dialog(shared_, desktop_);
    // pos() is the frame's corner, so the expected place uses the 314 by 300 outer size rather
    // than the 304 by 270 client size.
    EXPECT_EQ(dialog.pos(), centredFramePlace({314, 300}));
    const MainWindow window;
    EXPECT_EQ(window.pos(), centredFramePlace({810, 622}));
}

TEST_F(PreviewExportDialogTest, TheButtonTakesTheCaptureAndTheRoundedOutline) {
    openDialog();
    StateImageButton* button = imageButton();
    EXPECT_EQ(button->normalPicture(), shared_.stateImages[0]);
    EXPECT_EQ(button->hotPicture(), shared_.stateImages[1]);
    EXPECT_EQ(button->pressedPicture(), shared_.stateImages[2]);
    EXPECT_EQ(button->disabledPicture(), shared_.stateImages[3]);
    EXPECT_TRUE(button->isEnabled());
    // The mask comes from the same 100, 50 and 20 the fixture put in the shared settings.
    EXPECT_EQ(button->mask(), toQRegion(RoundedRegion(100, 50, 20)));
}

TEST_F(PreviewExportDialogTest, TheCheckBoxSwitchesTheButtonOffAndOn) {
    openDialog();
    clickDisable();
    EXPECT_FALSE(imageButton()->isEnabled());
    // Pixel (5,5) lies inside the corner radius of 10, which is about 7.1 from the arc's centre,
    // so the grab shows the image rather than the clipped corner.
    EXPECT_EQ(imageButton()->grab().toImage().pixelColor(5, 5), kStateColours[3]);
    clickDisable();
    EXPECT_TRUE(imageButton()->isEnabled());
    EXPECT_EQ(imageButton()->grab().toImage().pixelColor(5, 5), kStateColours[0]);
}

struct ExportCase {
    const char* name;
    bool disableFirst;
    bool answer;
    // Disabling first must not change what is written; exports counts the clicks, each of which
    // asks once.
    int exports;
};

TEST_F(PreviewExportDialogTest, ExportWritesTheCaptureByteForByteThenOffersTheFolder) {
    const std::vector<ExportCase> cases{
        {"answer no", false, false, 1},
        {"answer yes", false, true, 1},
        {"button disabled", true, false, 1},
        {"exported twice", false, false, 2},
    };
    for (const ExportCase& exportCase : cases) {
        SCOPED_TRACE(exportCase.name);
        // The folder is shared across cases, so a later case also checks that earlier files are
        // overwritten, not added to.
        desktop_.log.clear();
        desktop_.answer = exportCase.answer;
        openDialog();
        if (exportCase.disableFirst) clickDisable();
        for (int i = 0; i < exportCase.exports; ++i) clickExport();

        for (const ButtonState state : kButtonStates)
            EXPECT_EQ(readAll(exported(state)), shared_.stateImages[indexOf(state)]);
        QStringList expected;
        for (int i = 0; i < exportCase.exports; ++i) {
            expected << "ask 提示 是否打开目录？";
            // An "open" entry follows each question only when the answer was yes.
            if (exportCase.answer) expected << "open " + desktop_.folder;
        }
        EXPECT_EQ(desktop_.log, expected);
        // Exactly four files after any number of exports, so repeating one leaves no extras.
        EXPECT_EQ(QDir(desktop_.folder).entryList(QDir::Files).size(), 4);
    }
}

TEST_F(PreviewExportDialogTest, ExportReplacesLongerOldFilesWhole) {
    for (const ButtonState state : kButtonStates) {
        QFile old(exported(state));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // 200000 bytes is longer than any new image. A write that did not truncate would leave an
        // old tail and fail the byte comparison.
        old.write(QByteArray(200000, 'x'));
    }
    // An empty Hot image must still produce a file, of size zero, which readAll alone can't tell
    // from a missing one.
    shared_.stateImages[indexOf(ButtonState::Hot)].clear();
    openDialog();
    clickExport();
    for (const ButtonState state : kButtonStates)
        EXPECT_EQ(readAll(exported(state)), shared_.stateImages[indexOf(state)]);
    EXPECT_TRUE(QFileInfo::exists(exported(ButtonState::Hot)));
    EXPECT_EQ(QFileInfo(exported(ButtonState::Hot)).size(), 0);
    EXPECT_TRUE(desktop_.warnings.isEmpty());
}

// A folder nothing was written to is not offered.
TEST_F(PreviewExportDialogTest, AMissingFolderIsToldAndNotOffered) {
    // A subfolder that is never created, so every write fails.
    desktop_.folder = QDir(outputFolder_.path()).filePath("制作的图片");
    desktop_.answer = true;
    openDialog();
    clickExport();
    // Only the warning appears; no question is asked and no folder is opened.
    EXPECT_EQ(desktop_.log, QStringList({"warn 提示"}));
    ASSERT_EQ(desktop_.warnings.size(), 1);
    const QString& note = desktop_.warnings.front();
    EXPECT_TRUE(note.startsWith("以下图片未能写入："));
    for (const QString& name : kFileNames) EXPECT_TRUE(note.contains(name + "：文件夹不存在"));
    EXPECT_FALSE(QFileInfo::exists(desktop_.folder));
}

// A folder or FIFO standing where the Pressed image goes cannot be replaced by a file: it is
// named, and none of the four is written, so the folder never holds a mixed set.
TEST_F(PreviewExportDialogTest, AFolderOrFifoAtOneNameIsNamedAndNoImageIsWritten) {
    // Each planter creates its obstacle at the given path and reports success. mkfifo returns 0
    // when the FIFO is made.
    const std::vector<std::pair<const char*, std::function<bool(const QString&)>>> blockers{
        {"folder", [](const QString& path) { return QDir().mkdir(path); }},
        {"fifo", [](const QString& path) { return mkfifo(QFile::encodeName(path), 0600) == 0; }},
    };
    for (const auto& [what, plant] : blockers) {
        SCOPED_TRACE(what);
        desktop_.folder = QDir(outputFolder_.path()).filePath(what);
        // A fresh subfolder per blocker keeps the first run's obstacle out of the second.
        ASSERT_TRUE(QDir().mkdir(desktop_.folder));
        ASSERT_TRUE(plant(exported(ButtonState::Pressed)));
        desktop_.warnings.clear();
        openDialog();
        clickExport();
        ASSERT_EQ(desktop_.warnings.size(), 1);
        const QStringList lines = desktop_.warnings.front().split('\n');
        // Six lines: a heading, one line per image in kButtonStates order, then the closing
        // advice.
        ASSERT_EQ(lines.size(), 6);
        for (const ButtonState state : kButtonStates) {
            const QString reason = state == ButtonState::Pressed
                                       ? "此名称已被文件夹或特殊文件占用"
                                       : "同组图片未能写入，此图片也未写入";
            EXPECT_EQ(lines[1 + indexOf(state)], kFileNames[indexOf(state)] + "：" + reason);
        }
        // QDir::Hidden makes dot-named leftovers count too, so the folder must hold no files at
        // all.
        EXPECT_TRUE(QDir(desktop_.folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
        // The warning is the last call, so no folder is offered after a failed export.
        EXPECT_EQ(desktop_.log.back(), "warn 提示");
    }
}

// A link planted at an image's name is replaced by the image; the file it points to is
// never touched, and a dangling link creates nothing.
TEST_F(PreviewExportDialogTest, LinksAtTheImageNamesAreReplacedNotFollowed) {
    QTemporaryDir elsewhere;
    const QString precious = QDir(elsewhere.path()).filePath(".bashrc");
    QFile file(precious);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keep me");
    file.close();
    const QString nowhere = QDir(elsewhere.path()).filePath("nowhere");
    // Normal's name links to an existing file outside the output folder.
    ASSERT_TRUE(QFile::link(precious, exported(ButtonState::Normal)));
    // Hot's name links to a path that does not exist.
    ASSERT_TRUE(QFile::link(nowhere, exported(ButtonState::Hot)));
    openDialog();
    clickExport();
    EXPECT_TRUE(desktop_.warnings.isEmpty());
    EXPECT_EQ(readAll(precious), Bytes({'k', 'e', 'e', 'p', ' ', 'm', 'e'}));
    // Writing through the dangling link would have created this file.
    EXPECT_FALSE(QFileInfo::exists(nowhere));
    for (const ButtonState state : kButtonStates) {
        EXPECT_FALSE(QFileInfo(exported(state)).isSymLink());
        EXPECT_EQ(readAll(exported(state)), shared_.stateImages[indexOf(state)]);
    }
}

// A write the disk cuts short (the file-size limit stands in for a full disk) is told in the
// window's words with what to do next, and the images exported before stay whole.
TEST_F(PreviewExportDialogTest, AWriteCutShortIsToldInChineseWithWhatToDo) {
    for (const ButtonState state : kButtonStates) {
        QFile old(exported(state));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // Three bytes each, which must survive the failed export unchanged.
        old.write("old");
    }
    openDialog();
    struct rlimit before {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // With SIGXFSZ ignored, exceeding the limit makes the write fail with an error instead of
    // ending the test process.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    // 1000 bytes is the cap on any file this process writes while the limit holds.
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    clickExport();
    // The limit and handler are restored before any ASSERT. A failing ASSERT returns from the test
    // and would otherwise leave them in force.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);
    ASSERT_EQ(desktop_.warnings.size(), 1);
    const QStringList lines = desktop_.warnings.front().split('\n');
    ASSERT_EQ(lines.size(), 6);
    // The Normal image, first in order, is reported with the size reason.
    EXPECT_EQ(lines[1], kFileNames[0] + "：文件超过了系统允许的大小");
    EXPECT_EQ(lines[5], "请解决上述问题后再导出，或用“导出为…”导出到其他文件夹。");
    for (const ButtonState state : kButtonStates)
        EXPECT_EQ(readAll(exported(state)), Bytes({'o', 'l', 'd'}));
}

// Tab reaches the live button, which then shows the focus image at rest, with its rounded
// outline kept; under the pointer it lights up as ever, and losing the focus brings the
// normal image back.
TEST_F(PreviewExportDialogTest, TabGivesTheButtonFocusAndItShowsTheRing) {
    PreviewExportDialog& dialog = openDialog();
    // A colour distinct from all four state colours, so the pixel check can tell the focus image
    // apart.
    const Bytes focus = solidBmp(QColor(250, 200, 0), {100, 50});
    dialog.showFocusImage(focus);
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    StateImageButton* button = imageButton();
    control<QPushButton>("按钮预览_按钮1")->setFocus();
    // At most three Tabs from the export button. The loop stops as soon as the image button holds
    // the focus.
    for (int tab = 0; tab < 3 && !button->hasFocus(); ++tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    ASSERT_TRUE(button->hasFocus());
    EXPECT_EQ(button->focusPicture(), focus);
    EXPECT_EQ(button->currentImage().pixelColor(5, 5), QColor(250, 200, 0));
    EXPECT_EQ(button->mask(), toQRegion(RoundedRegion(100, 50, 20)));
    QTest::mouseMove(button, QPoint(50, 25));
    // Hovering shows the hot image even while the button has the focus.
    EXPECT_EQ(button->currentImage().pixelColor(5, 5), kStateColours[1]);
    QTest::mouseMove(dialog_.get(), QPoint(2, 2));
    control<QPushButton>("按钮预览_按钮1")->setFocus();
    // With the pointer gone and the focus moved away, the normal image returns.
    EXPECT_EQ(button->currentImage().pixelColor(5, 5), kStateColours[0]);
    // A click does not take the focus: only Tab does.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(50, 25));
    EXPECT_FALSE(button->hasFocus());
}

}  // namespace
}  // namespace brontel
