#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <map>
#include <string>

#include "settings_handlers_fixture.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/edit_box.h"
#include "ui/widgets/face_widget.h"
#include "ui/widgets/vertical_tab_control.h"
#include "ui/window/face_board.h"
#include "ui/window/main_window.h"
#include "ui/window/settings_page.h"
#include "ui/window/shared_group.h"

namespace brontel {
namespace {

// The object names Tab visits from the focused control until it comes round to it again.
// Qt lets Tab stop on one radio of a group, the arrow keys choosing among them: any radio
// is recorded by its kind alone.
QStringList tabRound(QWidget& window) {
    const auto name = [](const QWidget* widget) {
        if (widget == nullptr) return QStringLiteral("(none)");
        return qobject_cast<const QRadioButton*>(widget) ? QStringLiteral("单选框")
                                                         : widget->objectName();
    };
    QWidget* start = QApplication::focusWidget();
    QStringList visited{name(start)};
    for (int presses = 0; presses < 100; ++presses) {
        QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (now == start || now == nullptr) break;
        visited << name(now);
    }
    return visited;
}

// The enabled controls of a freshly opened page, top row first: the gradient and frame
// pickers, the frame width and the picture field start disabled and take no focus.
QStringList pageRound(const char* state) {
    QStringList names;
    for (const char* control :
         {"背景渐变方式_组合框", "按钮文字字体_编辑框", "按钮文字效果_组合框",
          "按钮文字颜色_颜色选择器", "是否自动换行_组合框", "按钮文字_编辑框", "按钮效果_组合框",
          "底图方式_组合框", "按钮背景颜色_颜色选择器", "按钮画布颜色_颜色选择器"})
        names << QStringLiteral("按钮%1_%2")
                     .arg(QString::fromUtf8(state), QString::fromUtf8(control));
    return names << QStringLiteral("单选框");
}

const QStringList kSharedGroupRound{
    "统一按钮_高度_编辑框", "统一按钮_宽度_编辑框", "统一按钮_按钮画布颜色_颜色选择器",
    "统一按钮_角度_编辑框", "按钮预览_按钮",        "统一按钮_文本_编辑框",
    "统一按钮_底图_编辑框"};

class KeyboardOrderTest : public testing::Test {
protected:
    void SetUp() override {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    MainWindow window;
};

TEST_F(KeyboardOrderTest, TheWindowOpensWithTheFocusOnTheFirstRowOfTheNormalPage) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->objectName(), "按钮正常_背景渐变方式_组合框");
}

TEST_F(KeyboardOrderTest, TabFollowsThePageRowsThenTheSharedGroupOnEveryPage) {
    const std::pair<ButtonState, const char*> pages[]{{ButtonState::Normal, "正常"},
                                                      {ButtonState::Disabled, "禁止"}};
    for (const auto& [state, word] : pages) {
        SCOPED_TRACE(word);
        window.settingsTabs().setCurrentPage(static_cast<int>(indexOf(state)));
        window.settingsPage(state).gradientMode->setFocus();
        EXPECT_EQ(tabRound(window), pageRound(word) + kSharedGroupRound);
    }
}

TEST_F(KeyboardOrderTest, CtrlPageDownAndUpTurnThePagesRoundTheEndsFromAnywhere) {
    struct Turn {
        QWidget* focusedBefore;
        Qt::Key key;
        int page;
    };
    const Turn turns[]{
        {window.settingsPage(ButtonState::Normal).gradientMode, Qt::Key_PageDown, 1},
        {nullptr, Qt::Key_PageUp, 0},
        {nullptr, Qt::Key_PageUp, 3},
        {window.sharedGroup().widthField, Qt::Key_PageDown, 0},
    };
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.page);
        if (turn.focusedBefore != nullptr) turn.focusedBefore->setFocus();
        QTest::keyClick(window.windowHandle(), turn.key, Qt::ControlModifier);
        EXPECT_EQ(window.settingsTabs().currentPage(), turn.page);
        const ButtonState shown = kButtonStates[static_cast<std::size_t>(turn.page)];
        EXPECT_EQ(QApplication::focusWidget(), window.settingsPage(shown).gradientMode);
        // The page turns as a click on its tab does: the frame follows.
        EXPECT_EQ(window.board().selectionFrame().pos(),
                  window.board().face(shown).pos() - QPoint(2, 2));
    }
}

// A chooser field too narrow for its value shows the value's start once the keyboard has
// passed through it, as it did before, on a page and in the shared group.
TEST_F(KeyboardOrderTest, AChooserFieldShowsTheStartOfItsValueOnceTheFocusHasPassed) {
    const QString path = QStringLiteral("/home/user/图片/一个很长的文件夹名/底图.jpg");
    struct Pass {
        QWidget* before;
        EditBox* field;
    };
    const Pass passes[]{
        {window.settingsPage(ButtonState::Normal).gradientMode,
         window.settingsPage(ButtonState::Normal).fontField},
        {window.sharedGroup().captionsField, window.sharedGroup().pictureField},
    };
    for (const Pass& pass : passes) {
        SCOPED_TRACE(pass.field->objectName().toStdString());
        pass.field->setContent(path);
        const QImage shown = pass.field->grab().toImage();
        pass.before->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), pass.field);
        QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), pass.field);
        EXPECT_EQ(pass.field->grab().toImage(), shown);
    }
}

class FaceClickFocusTest : public testing::Test, public test::WiredWindow {
protected:
    void SetUp() override {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Every field's text, by name, to see that a keystroke changed none.
    std::map<std::string, std::string> fieldTexts() const {
        std::map<std::string, std::string> texts;
        for (const EditBox* box : window.findChildren<EditBox*>()) {
            texts[box->objectName().toStdString()] = box->text().toStdString();
        }
        return texts;
    }
};

// A click on a face turns to its page and leaves the keyboard on the page's first row,
// wherever it was before: a digit typed next changes no field and no face.
TEST_F(FaceClickFocusTest, AClickOnAFaceLeavesNoFieldForTheNextKeystroke) {
    struct Click {
        QWidget* focusedBefore;  // none: where the click before left it
        ButtonState face;
    };
    const Click clicks[]{
        {nullptr, ButtonState::Hot},
        {nullptr, ButtonState::Disabled},
        {window.settingsPage(ButtonState::Disabled).captionField, ButtonState::Pressed},
        {window.sharedGroup().heightField, ButtonState::Normal},
        {window.sharedGroup().captionsField, ButtonState::Normal},
    };
    for (const Click& click : clicks) {
        SCOPED_TRACE(indexOf(click.face));
        if (click.focusedBefore != nullptr) click.focusedBefore->setFocus(Qt::TabFocusReason);
        const auto textsBefore = fieldTexts();
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                          face(click.face).mapTo(&window, QPoint(30, 30)));
        EXPECT_EQ(window.settingsTabs().currentPage(), static_cast<int>(indexOf(click.face)));
        EXPECT_EQ(QApplication::focusWidget(), window.settingsPage(click.face).gradientMode);
        QTest::keyClick(window.windowHandle(), Qt::Key_5);
        EXPECT_EQ(fieldTexts(), textsBefore);
        for (ButtonState state : kButtonStates) EXPECT_EQ(face(state).height(), 220);
    }
}

// Turning the page by its tab takes the keyboard along when the page had it, and leaves it
// where it is otherwise.
TEST_F(FaceClickFocusTest, TheFocusOnAPageThatGivesWayGoesToTheNewPage) {
    VerticalTabControl& tabs = window.settingsTabs();
    window.settingsPage(ButtonState::Normal).captionField->setFocus();
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(2).center());
    EXPECT_EQ(QApplication::focusWidget(), window.settingsPage(ButtonState::Pressed).gradientMode);

    window.sharedGroup().widthField->setFocus();
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(1).center());
    EXPECT_EQ(QApplication::focusWidget(), window.sharedGroup().widthField);
}

}  // namespace
}  // namespace brontel
