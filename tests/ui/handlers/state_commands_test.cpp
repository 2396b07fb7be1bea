/*
 * Tests the commands that copy one state's page to the other three states, and the command that
 * derives the other looks from the Normal one. The fixture wires the dialog handlers and state
 * commands into the window. It also builds a DocumentCommands on a scratch folder whose document
 * dialogs turn down every request, and the tests use it only to undo and redo. Each test dresses a
 * page through its controls, snapshots every face's FaceStyle and triggers a command by its
 * QAction's object name. It then checks the faces and the pages' controls, and undoes back to the
 * snapshot.
 */
#include "ui/handlers/state_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>

#include "design/derived_looks.h"
#include "settings_handlers_fixture.h"
#include "support/scratch_folder.h"
#include "ui/handlers/dialog_wiring.h"
#include "ui/handlers/document_commands.h"
#include "ui/platform/document_dialogs.h"
#include "ui/widgets/group_box.h"
#include "ui/window/settings_page.h"

namespace brontel {
namespace {

// Design files are never asked for here.
class NoDocumentDialogs : public DocumentDialogs {
public:
    // Each chooser returns nullopt, each question answers Cancel and showProblem ignores its text,
    // so any document prompt ends without a file.
    std::optional<QString> chooseDesignToOpen(QWidget*) override { return std::nullopt; }
    std::optional<QString> chooseDesignToSave(QWidget*, const QString&) override {
        return std::nullopt;
    }
    SaveAnswer askToSaveChanges(QWidget*) override { return SaveAnswer::Cancel; }
    OverwriteAnswer askToOverwriteChangedFile(QWidget*, const QString&) override {
        return OverwriteAnswer::Cancel;
    }
    void showProblem(QWidget*, const QString&) override {}
};

// This is queued as the font dialog's answer in dressPage, and expected back on the faces that
// received the caption style.
const FontSpec kBoldSong{0, true, false, false, false, 16, "宋体"};

class StateCommandsTest : public testing::Test, public test::WiredWindow {
protected:
    // Wiring happens in the constructor, before any test body runs, so the commands' actions exist
    // by the time copy() looks them up.
    StateCommandsTest() {
        connectDialogHandlers(window, shared);
        addStateCommands(window, shared);
        commands = new DocumentCommands(window, shared, documentDialogs, folder.path());
    }

    // A look for the state's page, made through its controls as the user makes it.
    void dressPage(ButtonState state) {
        // Every kind of setting is given a distinct value so that each can be traced on the other
        // faces. The font is queued in dialogs.fontAnswers before activated is emitted, so the
        // dialog the field opens returns kBoldSong.
        showPage(state);
        choose(combo(state, "背景渐变方式"), "从上到下");
        picker(state, "渐变背景颜色1").pickColour(0x0000FF);
        picker(state, "渐变背景颜色2").pickColour(0x00FFFF);
        picker(state, "按钮背景颜色").pickColour(0x336699);
        picker(state, "按钮画布颜色").pickColour(0x224466);
        choose(combo(state, "按钮文字效果"), "阴影");
        picker(state, "按钮文字颜色").pickColour(0xFF0000);
        dialogs.fontAnswers = {kBoldSong};
        emit field(state, "按钮文字字体").activated();
        choose(combo(state, "按钮效果"), "渐变镜框式");
        field(state, "渐变边框宽度").setContent("9");
    }

    void copy(const char* command) {
        // findChild searches the window's children recursively by object name. A failed ASSERT
        // returns only from copy(), so the test goes on and fails at its later checks.
        auto* action = window.findChild<QAction*>(QString::fromUtf8(command));
        ASSERT_NE(action, nullptr) << command;
        action->trigger();
    }

    // Copies each face's style into the slot given by indexOf, giving a snapshot that later edits
    // do not change.
    PerState<FaceStyle> faces() {
        PerState<FaceStyle> styles;
        for (ButtonState state : kButtonStates) styles[indexOf(state)] = face(state).style();
        return styles;
    }

    ScratchFolder folder;
    NoDocumentDialogs documentDialogs;
    DocumentCommands* commands = nullptr;
};

// Every setting of the page shown reaches the other three pages and their faces, and the
// pages show it as if it had been set on them: the Normal page's gradient pickers in its own
// order, the frame's controls on. One undo takes all three back.
TEST_F(StateCommandsTest, AllSettingsGoToTheOtherStatesAsOneStep) {
    dressPage(ButtonState::Hot);
    const PerState<FaceStyle> before = faces();
    copy("复制全部设置_命令");
    // hot is a reference to the live style, so the later redo check compares against the Hot
    // face's current style.
    const FaceStyle& hot = face(ButtonState::Hot).style();
    for (ButtonState state : {ButtonState::Normal, ButtonState::Pressed, ButtonState::Disabled}) {
        SCOPED_TRACE(indexOf(state));
        EXPECT_EQ(face(state).style(), hot);
        EXPECT_EQ(canvas(state).style().backColour(), 0x224466u);
        EXPECT_EQ(combo(state, "背景渐变方式").currentText(), "从上到下");
        EXPECT_EQ(combo(state, "按钮效果").currentText(), "渐变镜框式");
        EXPECT_TRUE(picker(state, "渐变边框颜色1").isEnabled());
        EXPECT_EQ(field(state, "渐变边框宽度").content(), "9");
        EXPECT_EQ(field(state, "按钮文字字体").content(),
                  field(ButtonState::Hot, "按钮文字字体").content());
        EXPECT_EQ(picker(state, "按钮文字颜色").colour(), 0xFF0000u);
        EXPECT_EQ(picker(state, "按钮画布颜色").colour(), 0x224466u);
    }
    // The Normal page's first gradient picker sets the third colour.
    EXPECT_EQ(picker(ButtonState::Normal, "渐变背景颜色1").colour(), hot.gradientColour3());
    // Off the Normal page, picker 1 shows gradient colour 1; only the Normal page maps it to
    // colour 3.
    EXPECT_EQ(picker(ButtonState::Pressed, "渐变背景颜色1").colour(), hot.gradientColour1());
    EXPECT_FALSE(picker(ButtonState::Normal, "按钮背景颜色").isEnabled());

    // One undo must restore all three faces to the snapshot and reset the Pressed page's combo to
    // "无", which shows the copy was recorded as a single step.
    commands->undoCommand();
    EXPECT_EQ(faces(), before);
    EXPECT_EQ(combo(ButtonState::Pressed, "背景渐变方式").currentText(), "无");
    commands->redoCommand();
    EXPECT_EQ(face(ButtonState::Disabled).style(), hot);
}

// Only the colours and the gradient: the faces keep their captions, fonts and borders.
TEST_F(StateCommandsTest, ColoursAndGradientLeaveTheCaptionAndBorder) {
    // The Normal page is dressed this time, so the copy goes out from the page whose gradient
    // pickers run in reverse.
    dressPage(ButtonState::Normal);
    const PerState<FaceStyle> before = faces();
    copy("复制颜色和渐变_命令");
    const FaceStyle& normal = face(ButtonState::Normal).style();
    for (ButtonState state : {ButtonState::Hot, ButtonState::Pressed, ButtonState::Disabled}) {
        SCOPED_TRACE(indexOf(state));
        const FaceStyle& now = face(state).style();
        const FaceStyle& was = before[indexOf(state)];
        EXPECT_EQ(now.gradientMode(), normal.gradientMode());
        EXPECT_EQ(now.gradientColour1(), normal.gradientColour1());
        EXPECT_EQ(now.gradientColour2(), normal.gradientColour2());
        EXPECT_EQ(now.gradientColour3(), normal.gradientColour3());
        EXPECT_EQ(now.backColour(), normal.backColour());
        EXPECT_EQ(now.frameColour1(), normal.frameColour1());
        EXPECT_EQ(canvas(state).style().backColour(), 0x224466u);
        EXPECT_EQ(now.caption(), was.caption());
        EXPECT_EQ(now.font(), was.font());
        EXPECT_EQ(now.textColour(), was.textColour());
        EXPECT_EQ(now.border(), was.border());
        // The borders, fonts and captions stay as they were, so the pages still show 无边框 and 点击设置.
        EXPECT_EQ(combo(state, "按钮效果").currentText(), "无边框");
        // The Hot page's picker 1 shows the Normal style's gradient colour 1 as stored, not
        // reversed as on the Normal page.
        EXPECT_EQ(picker(state, "渐变背景颜色1").colour(), normal.gradientColour1());
        EXPECT_EQ(field(state, "按钮文字字体").content(), "点击设置");
    }
    commands->undoCommand();
    EXPECT_EQ(faces(), before);
}

// Only the caption's font, colour and effect: the colours, gradient and caption stay.
TEST_F(StateCommandsTest, TheCaptionStyleLeavesTheColours) {
    dressPage(ButtonState::Disabled);
    const PerState<FaceStyle> before = faces();
    copy("复制文字样式_命令");
    for (ButtonState state : {ButtonState::Normal, ButtonState::Hot, ButtonState::Pressed}) {
        SCOPED_TRACE(indexOf(state));
        const FaceStyle& now = face(state).style();
        const FaceStyle& was = before[indexOf(state)];
        EXPECT_EQ(now.font(), kBoldSong);
        EXPECT_EQ(now.textColour(), 0xFF0000u);
        // textEffect 3 is the value the 阴影 item stores, the effect chosen in dressPage.
        EXPECT_EQ(now.textEffect(), 3);
        EXPECT_EQ(now.caption(), was.caption());
        EXPECT_EQ(now.backColour(), was.backColour());
        EXPECT_EQ(now.gradientMode(), was.gradientMode());
        EXPECT_EQ(combo(state, "按钮文字效果").currentText(), "阴影");
        EXPECT_EQ(field(state, "按钮文字字体").content(),
                  field(ButtonState::Disabled, "按钮文字字体").content());
        // Each page's font chooser also remembers kBoldSong, not just the face's style.
        EXPECT_EQ(window.settingsPage(state).fontChooser->lastFont(), kBoldSong);
        EXPECT_EQ(combo(state, "背景渐变方式").currentText(), "无");
    }
    commands->undoCommand();
    EXPECT_EQ(faces(), before);
}

// The board shows the looks drawn from the normal one at once: the faces' pixels are the
// derived colours, the pages' pickers show them, and one undo takes all three back.
TEST_F(StateCommandsTest, TheOtherLooksAreDrawnFromTheNormalOneOnTheBoard) {
    showPage(ButtonState::Normal);
    picker(ButtonState::Normal, "按钮背景颜色").pickColour(0x336699);
    picker(ButtonState::Normal, "按钮文字颜色").pickColour(0x102030);
    const PerState<FaceStyle> before = faces();
    copy("由正常状态生成_命令");
    const FaceStyle& normal = face(ButtonState::Normal).style();
    for (ButtonState state : {ButtonState::Hot, ButtonState::Pressed, ButtonState::Disabled}) {
        SCOPED_TRACE(indexOf(state));
        const DerivedLook& look = kDerivedLooks[indexOf(state)];
        // Each state's look from kDerivedLooks, applied to 0x336699, gives the colour expected
        // there. The NE check makes sure the derivation changes the colour, so an unchanged face
        // would not pass.
        const Colour back = derivedColour(0x336699, look);
        EXPECT_NE(back, 0x336699u);
        // (3, 3) is a pixel of the face's background in the grabbed image, so the board itself
        // must show the derived colour.
        EXPECT_EQ(test::pixelAt(face(state).grabFace(), 3, 3), back);
        EXPECT_EQ(picker(state, "按钮背景颜色").colour(), back);
        EXPECT_EQ(picker(state, "按钮文字颜色").colour(), derivedCaptionColour(0x102030, look));
        EXPECT_EQ(face(state).style().caption(), normal.caption());
    }
    // The pressed caption sinks by a pixel, and keeps sinking through later edits of its page.
    EXPECT_EQ(face(ButtonState::Pressed).style().captionShift(), 1);
    picker(ButtonState::Pressed, "按钮背景颜色").pickColour(0x204060);
    EXPECT_EQ(face(ButtonState::Pressed).style().captionShift(), 1);
    // The first undo takes back the later Pressed back colour pick, and the second takes back the
    // derive command.
    commands->undoCommand();
    commands->undoCommand();
    EXPECT_EQ(faces(), before);
}

// A right-click on a settings page offers the command with its three choices.
TEST_F(StateCommandsTest, ASettingsPagesRightClickMenuOffersIt) {
    window.show();
    // The click is sent at (20, 300) in the Normal page's group box, with the matching global
    // position. sendEvent delivers it synchronously.
    QWidget* page = window.settingsPage(ButtonState::Normal).group;
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(20, 300),
                            page->mapToGlobal(QPoint(20, 300)));
    QApplication::sendEvent(page, &click);
    auto* menu = window.findChild<QMenu*>("设计菜单");
    ASSERT_NE(menu, nullptr);
    QAction* copyCommand = nullptr;
    // The menu's actions are searched by object name, so a renamed or moved item fails the ASSERT
    // below.
    for (QAction* action : menu->actions()) {
        if (action->objectName() == "复制到其他状态_命令") copyCommand = action;
    }
    ASSERT_NE(copyCommand, nullptr);
    EXPECT_EQ(copyCommand->text(), "复制到其他状态");
    ASSERT_NE(copyCommand->menu(), nullptr);
    QStringList choices;
    for (QAction* action : copyCommand->menu()->actions()) choices << action->text();
    // The submenu must offer exactly these three choices, in this order.
    EXPECT_EQ(choices,
              QStringList({"全部设置", "只复制颜色和渐变", "只复制文字的字体、颜色和效果"}));
    menu->close();
}

}  // namespace
}  // namespace brontel
