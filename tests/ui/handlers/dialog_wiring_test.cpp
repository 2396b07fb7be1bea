/*
 * Drives the fully wired main window that ApplicationShell opens, using the mouse and keys. It
 * checks that the caption fields open their dialogs and that the dialogs' results reach the four
 * button faces. Controls are found by object name; per-state names put a state word from
 * kStateWords, picked by indexOf(state), into a pattern. test::ActWhenShown sets up an action that
 * runs on a dialog of the given type once it shows. The tests use it to fill in, confirm or cancel
 * the dialog that a click or key opens, and acted() then tells whether it ever showed.
 * faceCaptions reads the caption held by each face's style, in kButtonStates order.
 */
#include "ui/handlers/dialog_wiring.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "act_when_shown.h"
#include "ui/application_shell.h"
#include "ui/dialogs/caption_editor.h"
#include "ui/dialogs/four_captions_dialog.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/edit_box.h"
#include "ui/widgets/face_widget.h"
#include "ui/widgets/vertical_tab_control.h"
#include "ui/window/main_window.h"

namespace brontel {
namespace {

// Indexed by indexOf(state), so the order must follow that index.
const QString kStateWords[] = {"正常", "点燃", "按下", "禁止"};

// The program's main window with all its reactions wired, its caption fields driven by mouse.
class DialogWiringTest : public testing::Test {
protected:
    // Each test gets a newly opened and wired window, because gtest builds a new fixture per test.
    DialogWiringTest() { shell.openMainWindow(); }

    MainWindow& window() { return *shell.mainWindow(); }

    // Looks up a descendant of the main window by type and object name, and throws with the name
    // instead of returning null, so a renamed control fails at the lookup.
    template <typename Control>
    Control& control(const QString& name) {
        auto* found = window().findChild<Control*>(name);
        if (found == nullptr) throw std::runtime_error(name.toStdString());
        return *found;
    }
    FaceWidget& face(ButtonState state) {
        return control<FaceWidget>(QStringLiteral("标签_%1按钮").arg(kStateWords[indexOf(state)]));
    }
    EditBox& captionField(ButtonState state) {
        return control<EditBox>(
            QStringLiteral("按钮%1_按钮文字_编辑框").arg(kStateWords[indexOf(state)]));
    }
    EditBox& sharedCaptionsField() { return control<EditBox>("统一按钮_文本_编辑框"); }

    // Position indexOf(state) in the result is that state's face, which the per-page test relies
    // on when it edits one entry.
    QStringList faceCaptions() {
        QStringList captions;
        for (ButtonState state : kButtonStates)
            captions << QString::fromStdString(face(state).style().caption());
        return captions;
    }

    ApplicationShell shell;
};

// Same lookup as control(), but inside a dialog that is not part of the main window's tree.
template <typename T>
T& child(QWidget& parent, const char* name) {
    T* found = parent.findChild<T*>(QString::fromUtf8(name));
    if (found == nullptr) throw std::runtime_error(name);
    return *found;
}

TEST_F(DialogWiringTest, TheInitialCaptionsSurviveStartUp) {
    // Lets queued start-up events run first, so the check sees what is left after them.
    QApplication::processEvents();
    EXPECT_EQ(sharedCaptionsField().content(), "点击设置");
    EXPECT_EQ(faceCaptions(),
              QStringList({"正常按钮文字", "点燃按钮文字", "按下按钮文字", "禁止按钮文字"}));
}

TEST_F(DialogWiringTest, EachPageCaptionFieldEditsItsOwnFace) {
    for (ButtonState state : kButtonStates) {
        SCOPED_TRACE(indexOf(state));
        // Shows the state's settings page before its caption field is clicked.
        window().settingsTabs().setCurrentPage(static_cast<int>(indexOf(state)));
        const QStringList before = faceCaptions();
        const QString edited = QStringLiteral("第%1个").arg(indexOf(state));
        // Set up before the click: acted() is checked as soon as the click returns, so the editor
        // must have been filled in and confirmed while the click ran.
        test::ActWhenShown<CaptionEditor> answer([&edited](CaptionEditor* editor) {
            child<QPlainTextEdit>(*editor, "编辑框1").setPlainText(edited);
            QTest::mouseClick(&child<QPushButton>(*editor, "按钮预览_按钮"), Qt::LeftButton);
        });
        QTest::mouseClick(&captionField(state), Qt::LeftButton);
        ASSERT_TRUE(answer.acted()) << "the caption editor did not open";
        // Only the edited state's entry should differ; the other faces keep their captions.
        QStringList expected = before;
        expected[static_cast<int>(indexOf(state))] = edited;
        EXPECT_EQ(faceCaptions(), expected);
        EXPECT_EQ(captionField(state).content(), edited);
    }
}

TEST_F(DialogWiringTest, TheSharedFieldOpensTheFourCaptionsAndPutsThemOnTheFaces) {
    test::ActWhenShown<FourCaptionsDialog> answer([](FourCaptionsDialog* dialog) {
        const char* const boxes[] = {"编辑框1", "编辑框2", "编辑框3", "编辑框4"};
        // The third text contains a comma and the fourth is empty. The field shows all four joined
        // with commas, while each face gets its own text whole.
        const char* const texts[] = {"甲", "乙", "丙,丁", ""};
        for (int i = 0; i < 4; ++i) child<EditBox>(*dialog, boxes[i]).setContent(texts[i]);
        QTest::mouseClick(&child<QPushButton>(*dialog, "按钮1"), Qt::LeftButton);
    });
    QTest::mouseClick(&sharedCaptionsField(), Qt::LeftButton);
    ASSERT_TRUE(answer.acted()) << "the four-captions dialog did not open";
    EXPECT_EQ(sharedCaptionsField().content(), "甲,乙,丙,丁,");
    EXPECT_EQ(faceCaptions(), QStringList({"甲", "乙", "丙,丁", ""}));
}

// The keyboard reaches every dialog the mouse does: the toolkit's own font and file dialogs
// and the program's caption dialogs, each cancelled here as soon as it shows.
TEST_F(DialogWiringTest, EnterOrSpaceOnAFocusedChooserFieldOpensItsDialog) {
    control<ComboBox>("按钮正常_底图方式_组合框").chooseIndex(0);  // the picture field takes input
    struct Opening {
        const char* field;
        Qt::Key key;
        const char* dialog;
    };
    const Opening openings[]{
        {"按钮正常_按钮文字字体_编辑框", Qt::Key_Return, "QFontDialog"},
        {"按钮正常_按钮文字_编辑框", Qt::Key_Space, "brontel::CaptionEditor"},
        {"按钮正常_按钮底图_编辑框", Qt::Key_Space, "QFileDialog"},
        {"统一按钮_文本_编辑框", Qt::Key_Return, "brontel::FourCaptionsDialog"},
        {"统一按钮_底图_编辑框", Qt::Key_Enter, "QFileDialog"},
    };
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.field);
        QString opened;
        // Records the class of whatever dialog shows and rejects it at once, so the loop can go
        // on. If nothing opens, opened stays empty and the check fails.
        test::ActWhenShown<QDialog> cancel([&opened](QDialog* dialog) {
            opened = QString::fromUtf8(dialog->metaObject()->className());
            dialog->reject();
        });
        EditBox& field = control<EditBox>(QString::fromUtf8(opening.field));
        // The key is sent to the field directly, but the field must have focus for it to react as
        // it would to the keyboard.
        field.setFocus();
        QTest::keyClick(&field, opening.key);
        EXPECT_EQ(opened, QString::fromUtf8(opening.dialog));
    }
}

TEST_F(DialogWiringTest, TypingIntoTheSharedFieldReappliesTheStoredCaptions) {
    // Sets the stored captions without a dialog; the keystroke must apply them to the faces while
    // also adding the typed x to the field.
    shell.sharedSettings().stateTexts = {"一", "二", "三", "四"};
    EditBox& field = sharedCaptionsField();
    field.setFocus();
    QTest::keyClick(&field, Qt::Key_X);
    EXPECT_EQ(faceCaptions(), QStringList({"一", "二", "三", "四"}));
    EXPECT_EQ(field.content(), "点击设置x");
}

}  // namespace
}  // namespace brontel
