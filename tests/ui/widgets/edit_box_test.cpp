/*
 * Tests EditBox, a line edit with several modes: integer input that drops typed characters other
 * than digits and minus; a GBK byte limit on user edits; a read-only box that shows the start of a
 * long text and activates on Enter, Space or left release; and undo left to the window.
 * contentChanged is emitted for each accepted user edit and for every setContent call. Typing is
 * sent as key events carrying text, pasting as clipboard plus Ctrl+V, and context menus are read
 * through ActWhenShown callbacks.
 */
#include "ui/widgets/edit_box.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <memory>

#include "act_when_shown.h"
#include "model/gbk_text.h"
#include "ui/platform/qt_translation.h"

namespace brontel {
namespace {

// Types text one character at a time as the keyboard delivers it, Chinese included.
void type(EditBox& box, const QString& text) {
    // Each character is sent as its own press and release with Key_unknown, so the box must judge
    // it by its text rather than its key code; this is what lets Chinese and full-width characters
    // be sent.
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&box, &release);
    }
}

// Ctrl+V is the line edit's paste key, so the box receives the clipboard as a user paste.
void paste(EditBox& box, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
}

struct IntegerCase {
    const char* name;
    bool integerInput;
    const char* typed;
    const char* expected;
};

void PrintTo(const IntegerCase& c, std::ostream* os) {
    *os << c.name;
}

class EditBoxTyping : public testing::TestWithParam<IntegerCase> {};

TEST_P(EditBoxTyping, IntegerInputKeepsOnlyDigitsAndMinus) {
    const IntegerCase& c = GetParam();
    EditBox box;
    box.setIntegerInput(c.integerInput);
    QSignalSpy changed(&box, &EditBox::contentChanged);
    type(box, QString::fromUtf8(c.typed));
    EXPECT_EQ(box.content(), QString::fromUtf8(c.expected));
    // One contentChanged per kept character: for "1a2.b-" the digits 1 and 2 and the minus are
    // kept, giving three signals, the size of "12-"; refused keys emit nothing.
    EXPECT_EQ(changed.count(), QString::fromUtf8(c.expected).size());
}

// The full-width digit is not an ASCII digit, so only 2 is kept; the space is dropped too, and a
// box without integer input keeps everything typed.
INSTANTIATE_TEST_SUITE_P(Cases, EditBoxTyping,
                         testing::Values(IntegerCase{"LetterIgnored", true, "a", ""},
                                         IntegerCase{"MinusAndDigits", true, "-120", "-120"},
                                         IntegerCase{"MixedKeepsDigits", true, "1a2.b-", "12-"},
                                         IntegerCase{"FullWidthDigitIgnored", true, "１2", "2"},
                                         IntegerCase{"SpaceIgnored", true, "1 2", "12"},
                                         IntegerCase{"PlainBoxTakesAll", false, "a1.", "a1."}),
                         [](const auto& info) { return std::string(info.param.name); });

// The box's text area as drawn, without the cursor, which blinks.
QImage drawnText(EditBox& box, int width) {
    // Only columns 0 to width-1 are compared, so boxes with different texts match when their
    // starts are drawn alike.
    return box.grab().toImage().copy(0, 0, width, box.height());
}

TEST(EditBox, AReadOnlyBoxShowsTheStartOfALongTextAndAllOfItAsTooltip) {
    const QString head = QStringLiteral("宋体,字");
    const QString whole =
        head + QStringLiteral("体大小：20 /home/user/图片/很长的文件夹名/底图.jpg");
    EditBox longBox, shortBox;
    for (EditBox* box : {&longBox, &shortBox}) {
        box->resize(88, 20);
        box->setReadOnlyBox(true);
    }
    longBox.setContent(whole);
    shortBox.setContent(head);
    // The assertion keeps the compared strip inside the 88-pixel box. Had the long box scrolled to
    // its end, as a line edit does when setText leaves the cursor there, its strip would differ
    // from the short box's.
    const int headWidth = 2 + longBox.fontMetrics().horizontalAdvance(head);
    ASSERT_LT(headWidth, 88);
    EXPECT_EQ(drawnText(longBox, headWidth), drawnText(shortBox, headWidth));
    EXPECT_EQ(longBox.toolTip(), whole);

    // A box made read-only after its text was written shows its start all the same.
    EditBox late;
    late.resize(88, 20);
    late.setContent(whole);
    late.setReadOnlyBox(true);
    EXPECT_EQ(drawnText(late, headWidth), drawnText(shortBox, headWidth));
    EXPECT_EQ(late.toolTip(), whole);
}

struct ActivationCase {
    const char* name;
    bool readOnly;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int activations;
    const char* textAfter;
};

void PrintTo(const ActivationCase& c, std::ostream* os) {
    *os << c.name;
}

class EditBoxActivation : public testing::TestWithParam<ActivationCase> {};

// Enter acts on any box; Space only on a read-only one, since elsewhere it types a space.
TEST_P(EditBoxActivation, EnterOrSpaceActsAsTheMouseReleaseDoes) {
    const ActivationCase& c = GetParam();
    EditBox box;
    box.setContent("值");
    box.setReadOnlyBox(c.readOnly);
    // The cursor sits after the single character, so a Space typed into an editable box appends
    // and gives "值 ".
    box.setCursorPosition(1);
    QSignalSpy activated(&box, &EditBox::activated);
    QTest::keyClick(&box, c.key, c.modifiers);
    EXPECT_EQ(activated.count(), c.activations);
    EXPECT_EQ(box.content(), QString::fromUtf8(c.textAfter));
}

// Return with Control does not activate, and a letter neither activates nor types into a read-only
// box.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditBoxActivation,
    testing::Values(
        ActivationCase{"ReturnOnReadOnly", true, Qt::Key_Return, Qt::NoModifier, 1, "值"},
        ActivationCase{"KeypadEnterOnReadOnly", true, Qt::Key_Enter, Qt::KeypadModifier, 1, "值"},
        ActivationCase{"SpaceOnReadOnly", true, Qt::Key_Space, Qt::NoModifier, 1, "值"},
        ActivationCase{"ReturnOnEditable", false, Qt::Key_Return, Qt::NoModifier, 1, "值"},
        ActivationCase{"SpaceOnEditableTypes", false, Qt::Key_Space, Qt::NoModifier, 0, "值 "},
        ActivationCase{"CtrlReturnDoesNothing", true, Qt::Key_Return, Qt::ControlModifier, 0, "值"},
        ActivationCase{"LetterOnReadOnly", true, Qt::Key_A, Qt::NoModifier, 0, "值"}),
    [](const auto& info) { return std::string(info.param.name); });

// A right-button click leaves the count at 0; only the left button's release activates.
TEST(EditBox, ALeftButtonReleaseActivatesTheBox) {
    EditBox box;
    box.setReadOnlyBox(true);
    QSignalSpy activated(&box, &EditBox::activated);
    QTest::mouseClick(&box, Qt::RightButton);
    EXPECT_EQ(activated.count(), 0);
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_EQ(activated.count(), 1);
}

TEST(EditBox, IntegerInputLeavesControlKeysPasteAndProgramTextAlone) {
    EditBox box;
    box.setIntegerInput(true);
    // The integer filter applies only to typed characters: program text "x1", a Backspace and the
    // paste "219.9" all pass unchanged.
    box.setContent(QStringLiteral("x1"));
    EXPECT_EQ(box.content(), QStringLiteral("x1"));
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.content(), QStringLiteral("x"));
    box.clear();
    paste(box, QStringLiteral("219.9"));
    EXPECT_EQ(box.content(), QStringLiteral("219.9"));
}

struct LimitCase {
    const char* name;
    int limit;
    const char* initial;  // set by the program
    const char* typed;    // typed after the initial text
    const char* pasted;   // pasted after that
    const char* expected;
};

void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.name;
}

class EditBoxLimit : public testing::TestWithParam<LimitCase> {};

// GBK counts ASCII as one byte and Chinese as two. With limit 5, typing "中文字a" gives 中 (2 bytes),
// 文 (4), refuses 字 (would be 6) and takes a (5): "中文a".
TEST_P(EditBoxLimit, UserEditsStayWithinGbkBytes) {
    const LimitCase& c = GetParam();
    EditBox box;
    box.setGbkLengthLimit(c.limit);
    box.setContent(QString::fromUtf8(c.initial));
    // The cursor goes to the end so typed and pasted text append to the program's text.
    box.setCursorPosition(static_cast<int>(box.content().size()));
    QStringList seen;
    QObject::connect(&box, &EditBox::contentChanged, [&] { seen.append(box.content()); });
    type(box, QString::fromUtf8(c.typed));
    // A paste is cut to what fits and never splits a character: with limit 5 and "ab" (2 bytes), 中
    // brings it to 4 and 文 would make 6, so only "ab中" is kept.
    if (*c.pasted) paste(box, QString::fromUtf8(c.pasted));
    EXPECT_EQ(box.content(), QString::fromUtf8(c.expected));
    // Handlers only ever see text within the limit, never an edit about to be cut back.
    for (const QString& text : seen) {
        // Only the program's own initial text may exceed the limit; every text a user edit
        // produced must be within it.
        const bool programText = text == QString::fromUtf8(c.initial);
        EXPECT_TRUE(programText || gbkByteLength(text.toStdString()) <= std::size_t(c.limit))
            << text.toStdString();
    }
}

// In ProgramTextMayExceed, "abcdef" stays at 6 bytes over a limit of 3, and the typed x is
// refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditBoxLimit,
    testing::Values(LimitCase{"TypingStopsAtLimit", 4, "", "abcdef", "", "abcd"},
                    LimitCase{"ChineseCountsTwoBytes", 5, "", "中文字a", "", "中文a"},
                    LimitCase{"PasteCutToWhatFits", 6, "ab", "", "中文字", "ab中文"},
                    LimitCase{"PasteNeverSplitsCharacter", 5, "ab", "", "中文", "ab中"},
                    LimitCase{"ProgramTextMayExceed", 3, "abcdef", "x", "", "abcdef"}),
    [](const auto& info) { return std::string(info.param.name); });

// Backspace brings the text from 6 bytes to 5, still over the limit of 3, yet the deletion is
// accepted and reported once.
TEST(EditBox, DeletingFromOverlongProgramTextIsAllowed) {
    EditBox box;
    box.setGbkLengthLimit(3);
    box.setContent(QStringLiteral("abcdef"));
    box.setCursorPosition(6);
    QSignalSpy changed(&box, &EditBox::contentChanged);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.content(), QStringLiteral("abcde"));
    EXPECT_EQ(changed.count(), 1);
}

// At the limit of 2, both the typed c and the pasted d are refused, and neither emits
// contentChanged.
TEST(EditBox, RefusedEditRaisesNothing) {
    EditBox box;
    box.setGbkLengthLimit(2);
    box.setContent(QStringLiteral("ab"));
    box.setCursorPosition(2);
    QSignalSpy changed(&box, &EditBox::contentChanged);
    type(box, QStringLiteral("c"));
    paste(box, QStringLiteral("d"));
    EXPECT_EQ(box.content(), QStringLiteral("ab"));
    EXPECT_EQ(changed.count(), 0);
}

// A paste from the right-click menu is a user edit like any other: held to the limit and
// reported once the menu is gone, so a handler that lets pending events run (as the size
// fields' handlers do) cannot delete the menu while it still handles the click.
TEST(EditBox, PasteFromTheContextMenuIsLimitedAndReportedOnceTheMenuIsGone) {
    // The box must be shown for the context menu to open over it.
    EditBox box;
    box.setGbkLengthLimit(4);
    box.show();
    QApplication::clipboard()->setText(QStringLiteral("123456"));
    QStringList seen;
    bool menuGone = false;
    // menuGone reads true only if no QMenu is left under the box when the signal arrives;
    // processEvents copies what the size fields' handlers do.
    QObject::connect(&box, &EditBox::contentChanged, [&] {
        seen.append(box.content());
        menuGone = box.findChildren<QMenu*>().isEmpty();
        QCoreApplication::processEvents();
    });
    test::ActWhenShown<QMenu> choosePaste([](QMenu* menu) {
        for (QAction* action : menu->actions()) {
            // & mnemonics are removed before matching, and startsWith allows for the shortcut that
            // follows the entry's name.
            if (!action->text().remove(QLatin1Char('&')).startsWith(QLatin1String("Paste")))
                continue;
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            return;
        }
        ADD_FAILURE() << "no paste in the menu";
    });
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5),
                              box.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&box, &request);
    // Polls up to 100 times at 10 ms, about a second, for the menu to open and the callback to
    // run.
    for (int i = 0; i < 100 && !choosePaste.acted(); ++i) QTest::qWait(10);
    ASSERT_TRUE(choosePaste.acted()) << "the menu did not open";
    // The clipboard's "123456" is cut to the limit of 4, and exactly one signal carries "1234".
    EXPECT_EQ(seen, QStringList{QStringLiteral("1234")});
    EXPECT_TRUE(menuGone);
}

// The texts of the box's standard menu's entries without their shortcuts, read while it is
// open.
QStringList contextMenuEntries(EditBox& box) {
    QStringList names;
    test::ActWhenShown<QMenu> readMenu([&names](QMenu* menu) {
        for (QAction* action : menu->actions())
            names << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
        menu->close();
    });
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5),
                              box.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&box, &request);
    for (int i = 0; i < 100 && !readMenu.acted(); ++i) QTest::qWait(10);
    EXPECT_TRUE(readMenu.acted()) << "the menu did not open";
    return names;
}

// A box whose window keeps the history leaves undo to the window: its keys take back nothing
// typed in the box.
TEST(EditBox, ABoxLeavingUndoToItsWindowDoesNotUndoOnItsKeys) {
    for (bool left : {false, true}) {
        EditBox box;
        box.setUndoLeftToWindow(left);
        box.show();
        type(box, QStringLiteral("12"));
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
        // With left false, Ctrl+Z undoes the typing and the two redo keys restore "12"; with left
        // true, none of the three keys changes the text.
        EXPECT_EQ(box.content() == QStringLiteral("12"), left) << left;
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(&box, Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(box.content(), QStringLiteral("12"));
    }
}

// A key the line edit would take for itself (select all here; Ctrl+E, the end of the line,
// on X11) goes to the window's command of that key instead; other keys still edit.
TEST(EditBox, TheKeysOfTheWindowsCommandsReachThemFromTheBox) {
    // The box is the window's child, so the window's shortcut applies while the box has focus.
    QWidget window;
    auto* box = new EditBox(&window);
    auto* command = new QAction(&window);
    command->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    window.addAction(command);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    type(*box, QStringLiteral("12"));
    QSignalSpy triggered(command, &QAction::triggered);
    // The key goes to the window handle, so it passes through the application's shortcut handling
    // as a real key press would, rather than straight to the box.
    QTest::keyClick(window.windowHandle(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(triggered.count(), 1);
    // Ctrl+A ran the command instead of selecting all, while Shift+Home still selects, so ordinary
    // editing keys still reach the box.
    EXPECT_FALSE(box->hasSelectedText());
    QTest::keyClick(window.windowHandle(), Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(box->selectedText(), QStringLiteral("12"));
}

// Nor does its menu offer an undo or redo of its own, in English or in the program's Chinese.
TEST(EditBox, ABoxLeavingUndoToItsWindowOffersNoneInItsMenu) {
    for (bool chinese : {false, true}) {
        const std::unique_ptr<QTranslator> translator(chinese ? installQtChineseTranslation(*qApp)
                                                              : nullptr);
        // The English pass installs nothing, so a translator must exist exactly when the pass is
        // Chinese.
        ASSERT_EQ(translator != nullptr, chinese) << "qt6-translations-l10n is not installed";
        const QStringList undoEntries =
            chinese ? QStringList{QStringLiteral("撤消(U)"), QStringLiteral("重做(R)")}
                    : QStringList{QStringLiteral("Undo"), QStringLiteral("Redo")};
        EditBox own;
        EditBox leaving;
        leaving.setUndoLeftToWindow(true);
        own.show();
        leaving.show();
        const QStringList ownEntries = contextMenuEntries(own);
        const QStringList leavingEntries = contextMenuEntries(leaving);
        for (const QString& entry : undoEntries) {
            EXPECT_TRUE(ownEntries.contains(entry)) << ownEntries.join(',').toStdString();
            EXPECT_FALSE(leavingEntries.contains(entry)) << leavingEntries.join(',').toStdString();
        }
        // Exactly two entries fewer: undo and redo are the only entries taken from the menu.
        EXPECT_EQ(leavingEntries.size(), ownEntries.size() - 2);
    }
}

// setContent emits even when the text is unchanged and even for empty text, and it emits during
// the call, since seen is filled before each call returns.
TEST(EditBox, SetContentAlwaysRaisesContentChangedOnceInsideTheWrite) {
    EditBox box;
    QStringList seen;
    QObject::connect(&box, &EditBox::contentChanged, [&] { seen.append(box.content()); });
    box.setContent(QStringLiteral("5"));
    box.setContent(QStringLiteral("5"));
    box.setContent(QString());
    EXPECT_EQ(seen, (QStringList{"5", "5", ""}));
}

TEST(EditBox, HandlerMayRewriteTheTextFromInsideContentChanged) {
    // The size fields correct an over-large value by writing the limit back at once.
    EditBox box;
    QObject::connect(&box, &EditBox::contentChanged, [&] {
        // Typing "300" gives 3, 30 and then 300; at 300 the handler writes "220" from inside the
        // signal, and that text is what stays.
        if (box.content().toInt() > 220) box.setContent(QStringLiteral("220"));
    });
    type(box, QStringLiteral("300"));
    EXPECT_EQ(box.content(), QStringLiteral("220"));
}

struct ReleaseCase {
    const char* name;
    bool readOnly;
    bool enabled;
    Qt::MouseButton button;
    bool reported;
};

void PrintTo(const ReleaseCase& c, std::ostream* os) {
    *os << c.name;
}

class EditBoxRelease : public testing::TestWithParam<ReleaseCase> {};

// A left release is reported for read-only and editable boxes alike, but not when the box is
// disabled or the button is the right one.
TEST_P(EditBoxRelease, LeftButtonReleaseIsReportedUnlessDisabled) {
    const ReleaseCase& c = GetParam();
    EditBox box;
    box.resize(88, 20);
    box.setReadOnlyBox(c.readOnly);
    box.setEnabled(c.enabled);
    QSignalSpy released(&box, &EditBox::leftButtonReleased);
    QTest::mouseClick(&box, c.button, {}, QPoint(10, 10));
    EXPECT_EQ(released.count(), c.reported ? 1 : 0);
}

// The Disabled case keeps the box read-only, so it differs from ReadOnly only in being disabled.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditBoxRelease,
    testing::Values(ReleaseCase{"ReadOnly", true, true, Qt::LeftButton, true},
                    ReleaseCase{"Editable", false, true, Qt::LeftButton, true},
                    ReleaseCase{"Disabled", true, false, Qt::LeftButton, false},
                    ReleaseCase{"RightButton", true, true, Qt::RightButton, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A read-only box ignores typed text and emits nothing, keeping the text set by the program.
TEST(EditBox, ReadOnlyBoxCannotBeTypedInto) {
    EditBox box;
    box.setReadOnlyBox(true);
    box.setContent(QStringLiteral("点击设置"));
    QSignalSpy changed(&box, &EditBox::contentChanged);
    type(box, QStringLiteral("x"));
    EXPECT_EQ(box.content(), QStringLiteral("点击设置"));
    EXPECT_EQ(changed.count(), 0);
}

}  // namespace
}  // namespace brontel
