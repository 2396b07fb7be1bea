/*
 * Tests the two caption dialogs, the single-caption editor opened from a state page's field and
 * the four-captions dialog opened from the shared field. Each is driven through the handlers in
 * caption_field_handlers against a FaceBoard and a SharedSettings. Both dialogs are modal, so each
 * test queues its user actions with whenDialogOpens and then calls the handler. The queued actions
 * run inside the handler's nested loop and must close the dialog before the handler returns. The
 * layout tests compare control geometry, texts, frame, centring and edge colours with fixed
 * numbers.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "render/desktop_theme.h"
#include "ui/dialogs/caption_editor.h"
#include "ui/dialogs/four_captions_dialog.h"
#include "ui/handlers/caption_field_handlers.h"
#include "ui/widgets/edit_box.h"
#include "ui/widgets/face_widget.h"
#include "ui/widgets/group_box.h"
#include "ui/window/face_board.h"

namespace brontel {
namespace {

// Acts inside the nested loop of the next modal dialog, as the user would, once it shows.
void whenDialogOpens(std::function<void(QDialog&)> act) {
    // A zero-delay single shot runs at the first pass of an event loop, which is the dialog's
    // nested loop started inside the handler. It therefore has to be queued before the handler is
    // called.
    QTimer::singleShot(0, [act = std::move(act)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            ADD_FAILURE() << "no dialog opened";
            return;
        }
        act(*dialog);
        // Rejecting a dialog that was left open lets the handler return, so the test reports the
        // failure instead of hanging.
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog was left open";
            dialog->reject();
        }
    });
}

// Chinese text arrives as the input method's committed string, not as key presses.
void typeChinese(QWidget& box, const QString& text) {
    // The text is inserted as a finished input-method composition, the same path a Chinese IME
    // takes, instead of key events.
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(&box, &commit);
}

// Throws with the object name instead of returning null, so a missing control stops the case
// rather than dereferencing a null pointer.
template <typename T>
T& child(QWidget& parent, const char* name) {
    T* found = parent.findChild<T*>(QString::fromUtf8(name));
    if (found == nullptr) throw std::runtime_error(name);
    return *found;
}

void click(QWidget& dialog, const char* buttonName) {
    QTest::mouseClick(&child<QPushButton>(dialog, buttonName), Qt::LeftButton);
}

QString caption(const FaceWidget& face) {
    return QString::fromStdString(face.style().caption());
}

// The main window's side of the captions: a state page's field, the shared field wired to
// its content-changed handler, and the four faces.
class CaptionFieldsTest : public ::testing::Test {
protected:
    // The state field is read-only, like the box on a state page. Both fields start with the
    // prompt text. Only the shared field is wired to its content-changed handler, which is what
    // the typing test relies on.
    CaptionFieldsTest() {
        stateField_ = new EditBox(&window_);
        stateField_->setReadOnlyBox(true);
        stateField_->setContent("点击设置");
        sharedField_ = new EditBox(&window_);
        sharedField_->setContent("点击设置");
        QObject::connect(sharedField_, &EditBox::contentChanged,
                         [this] { onSharedCaptionFieldChanged(board_, shared_); });
    }

    FaceWidget& hotFace() { return board_.face(ButtonState::Hot); }
    void editHotCaption() {
        onStateCaptionFieldReleased(*stateField_, hotFace(), shared_, &window_);
    }
    void editFourCaptions() { onSharedCaptionFieldReleased(*sharedField_, shared_, &window_); }
    QStringList faceCaptions() const {
        QStringList captions;
        for (const ButtonState state : kButtonStates) captions << caption(board_.face(state));
        return captions;
    }

    SharedSettings shared_;
    QWidget window_;
    // Declared after window_, so window_ already exists when it is passed as the board's parent.
    // Members are destroyed in reverse order, so the board goes first.
    FaceBoard board_{&window_};
    EditBox* stateField_ = nullptr;
    EditBox* sharedField_ = nullptr;
};

// One editor run: the state field before and after, the button clicked, and the caption expected
// both on the hot face and in shared_.editingText.
struct EditorCase {
    const char* name;
    QString fieldBefore;
    std::function<void(QPlainTextEdit&)> edit;
    const char* button;
    QString fieldAfter;
    QString faceCaption;
};

const char* const kOk = "按钮预览_按钮";
const char* const kCancel = "按钮预览_按钮1";

TEST_F(CaptionFieldsTest, TheCaptionEditorGivesBackItsTextOnlyWhenConfirmed) {
    const auto none = [](QPlainTextEdit&) {};
    const auto clear = [](QPlainTextEdit& box) {
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&box, Qt::Key_Delete);
    };
    const auto append = [](QPlainTextEdit& box) {
        box.moveCursor(QTextCursor::End);
        typeChinese(box, "新");
    };
    const auto breakAfterFirst = [](QPlainTextEdit& box) {
        box.moveCursor(QTextCursor::Start);
        QTest::keyClick(&box, Qt::Key_Right);
        QTest::keyClick(&box, Qt::Key_Return);
    };
    // The table shows that confirming an emptied box empties the face but leaves the field on its
    // prompt text. Cancelling always puts the field's text back on the face, even after the box
    // was cleared.
    const std::vector<EditorCase> cases{
        {"untouched, confirmed", "点击设置", none, kOk, "点击设置", "点击设置"},
        {"untouched, cancelled", "点击设置", none, kCancel, "点击设置", "点击设置"},
        {"cleared, confirmed", "点击设置", clear, kOk, "点击设置", ""},
        {"cleared, cancelled", "旧文字", clear, kCancel, "旧文字", "旧文字"},
        {"edited, cancelled", "旧文字", append, kCancel, "旧文字", "旧文字"},
        {"edited, confirmed", "旧文字", append, kOk, "旧文字新", "旧文字新"},
        {"Enter breaks the line", "AB", breakAfterFirst, kOk, "A\nB", "A\nB"},
    };
    for (const EditorCase& editorCase : cases) {
        SCOPED_TRACE(editorCase.name);
        stateField_->setContent(editorCase.fieldBefore);
        QString shownAtOpening;
        whenDialogOpens([&](QDialog& editor) {
            auto& box = child<QPlainTextEdit>(editor, "编辑框1");
            shownAtOpening = box.toPlainText();
            editorCase.edit(box);
            click(editor, editorCase.button);
        });
        // Blocks until the queued actions close the editor.
        editHotCaption();
        EXPECT_EQ(shownAtOpening, editorCase.fieldBefore);
        EXPECT_EQ(stateField_->content(), editorCase.fieldAfter);
        EXPECT_EQ(caption(hotFace()), editorCase.faceCaption);
        EXPECT_EQ(QString::fromStdString(shared_.editingText), editorCase.faceCaption);
    }
}

// The second opening must show the confirmed two-line text, line break included, and cancelling it
// must leave the face unchanged.
TEST_F(CaptionFieldsTest, ACaptionOfSeveralLinesComesBackWholeAtTheNextOpening) {
    whenDialogOpens([](QDialog& editor) {
        child<QPlainTextEdit>(editor, "编辑框1").setPlainText("上\n下");
        click(editor, kOk);
    });
    editHotCaption();
    QString shownAtOpening;
    whenDialogOpens([&](QDialog& editor) {
        shownAtOpening = child<QPlainTextEdit>(editor, "编辑框1").toPlainText();
        click(editor, kCancel);
    });
    editHotCaption();
    EXPECT_EQ(shownAtOpening, "上\n下");
    EXPECT_EQ(caption(hotFace()), "上\n下");
}

struct EditorKeysCase {
    const char* name;
    std::function<void(QPlainTextEdit&)> keys;
    bool confirmed;
    const char* focusedAfter;  // the object name of what has the focus then, if still open
};

// Ctrl+Enter, from either Enter key, confirms the editor; Tab and Ctrl+Tab move on to its
// buttons and Shift+Tab back, never typing a tab; Enter still breaks the line.
TEST_F(CaptionFieldsTest, TheCaptionEditorAnswersTheKeyboard) {
    const std::vector<EditorKeysCase> cases{
        {"Ctrl+Return",
         [](QPlainTextEdit& box) { QTest::keyClick(&box, Qt::Key_Return, Qt::ControlModifier); },
         true, nullptr},
        {"Ctrl+Enter on the keypad",
         [](QPlainTextEdit& box) {
             // The keypad Enter is Key_Enter with KeypadModifier; Key_Return is the main Enter
             // key.
             QTest::keyClick(&box, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
         },
         true, nullptr},
        {"Tab to 确定", [](QPlainTextEdit& box) { QTest::keyClick(&box, Qt::Key_Tab); }, false,
         kOk},
        {"Ctrl+Tab to 确定",
         [](QPlainTextEdit& box) { QTest::keyClick(&box, Qt::Key_Tab, Qt::ControlModifier); },
         false, kOk},
        {"Tab, Tab to 取消",
         [](QPlainTextEdit& box) {
             QTest::keyClick(&box, Qt::Key_Tab);
             // Sent to whatever holds the focus after the first Tab (the OK button), so it follows
             // the real focus chain.
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
         },
         false, kCancel},
        {"Shift+Tab back to the text",
         [](QPlainTextEdit& box) {
             QTest::keyClick(&box, Qt::Key_Tab);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
         },
         false, "编辑框1"},
    };
    for (const EditorKeysCase& keysCase : cases) {
        SCOPED_TRACE(keysCase.name);
        stateField_->setContent("旧文字");
        bool stillOpen = false;
        QString textAfter;
        QString focusedAfter;
        whenDialogOpens([&](QDialog& editor) {
            // The window is activated first so that focus changes made by keys are real.
            editor.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&editor));
            auto& box = child<QPlainTextEdit>(editor, "编辑框1");
            box.setFocus();
            box.moveCursor(QTextCursor::End);
            typeChinese(box, "新");
            keysCase.keys(box);
            stillOpen = editor.isVisible();
            textAfter = box.toPlainText();
            // After confirming, the dialog has closed and no widget may hold the focus.
            if (QApplication::focusWidget() != nullptr) {
                focusedAfter = QApplication::focusWidget()->objectName();
            }
            if (stillOpen) click(editor, kCancel);
        });
        editHotCaption();
        EXPECT_EQ(stillOpen, !keysCase.confirmed);
        // Confirming keeps the appended 新; every other case must leave the face on the field's old
        // text.
        EXPECT_EQ(caption(hotFace()).toStdString(), keysCase.confirmed ? "旧文字新" : "旧文字");
        if (!keysCase.confirmed) {
            EXPECT_EQ(textAfter.toStdString(), "旧文字新");
            EXPECT_EQ(focusedAfter.toStdString(), keysCase.focusedAfter);
        }
    }
}

QStringList boxTexts(QDialog& dialog) {
    QStringList texts;
    for (const char* name : {"编辑框1", "编辑框2", "编辑框3", "编辑框4"})
        texts << child<EditBox>(dialog, name).content();
    return texts;
}

// The boxes open empty even though every face has a caption. 按钮1 is the dialog's confirm button.
TEST_F(CaptionFieldsTest, TheFirstOpeningShowsFourEmptyBoxesAndConfirmingEmptiesTheFaces) {
    for (const QString& initial : faceCaptions()) ASSERT_FALSE(initial.isEmpty());
    QStringList shown;
    bool firstBoxFocused = false;
    whenDialogOpens([&](QDialog& dialog) {
        shown = boxTexts(dialog);
        firstBoxFocused = dialog.focusWidget() == &child<EditBox>(dialog, "编辑框1");
        click(dialog, "按钮1");
    });
    editFourCaptions();
    EXPECT_EQ(shown, QStringList({"", "", "", ""}));
    EXPECT_TRUE(firstBoxFocused);
    // Four empty captions joined by commas give ",,,".
    EXPECT_EQ(sharedField_->content(), ",,,");
    EXPECT_EQ(faceCaptions(), QStringList({"", "", "", ""}));
}

// Cancelling with 按钮2 drops the 改 typed into box 2. It still writes the stored stateTexts onto all
// four faces, replacing the hot face's own caption.
TEST_F(CaptionFieldsTest, CancellingStillPutsTheStoredCaptionsBackOnTheFaces) {
    shared_.stateTexts = {"一", "二", "三", "四"};
    hotFace().changeStyle([](FaceStyle& style) { style.setCaption("单独设置"); });
    whenDialogOpens([](QDialog& dialog) {
        typeChinese(child<EditBox>(dialog, "编辑框2"), "改");
        click(dialog, "按钮2");
    });
    editFourCaptions();
    EXPECT_EQ(sharedField_->content(), "一,二,三,四");
    EXPECT_EQ(faceCaptions(), QStringList({"一", "二", "三", "四"}));
    EXPECT_EQ(shared_.stateTexts[1], "二");
}

TEST_F(CaptionFieldsTest, TheTickedBoxCopiesTheNormalCaptionAndUntickingEmptiesTheOthers) {
    shared_.stateTexts = {"", "b", "c", "d"};
    std::vector<QStringList> seen;
    whenDialogOpens([&](QDialog& dialog) {
        auto& first = child<EditBox>(dialog, "编辑框1");
        auto& unify = child<QCheckBox>(dialog, "选择框1");
        QTest::keyClicks(&first, "N");
        seen.push_back(boxTexts(dialog));
        QTest::mouseClick(&unify, Qt::LeftButton);
        seen.push_back(boxTexts(dialog));
        QTest::keyClicks(&first, "M");
        seen.push_back(boxTexts(dialog));
        QTest::mouseClick(&unify, Qt::LeftButton);
        seen.push_back(boxTexts(dialog));
        click(dialog, "按钮1");
    });
    editFourCaptions();
    // Traced step by step: N typed into box 1 gives N,b,c,d; ticking copies it to all four; M
    // typed into box 1 follows into every box; unticking empties boxes 2 to 4.
    const std::vector<QStringList> expected{
        {"N", "b", "c", "d"}, {"N", "N", "N", "N"}, {"NM", "NM", "NM", "NM"}, {"NM", "", "", ""}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(faceCaptions(), QStringList({"NM", "", "", ""}));
}

TEST_F(CaptionFieldsTest, ACommaInACaptionIsKeptWhole) {
    whenDialogOpens([](QDialog& dialog) {
        QTest::keyClicks(&child<EditBox>(dialog, "编辑框1"), "a,b");
        click(dialog, "按钮1");
    });
    editFourCaptions();
    // The shared field joins the captions with commas and does not escape one inside a caption, so
    // "a,b" followed by three empty captions shows as "a,b,,,". The faces still get "a,b" whole.
    EXPECT_EQ(sharedField_->content(), "a,b,,,");
    EXPECT_EQ(faceCaptions(), QStringList({"a,b", "", "", ""}));
}

TEST_F(CaptionFieldsTest, TypingInTheSharedFieldReappliesTheStoredCaptions) {
    shared_.stateTexts = {"一", "二", "三", "四"};
    hotFace().changeStyle([](FaceStyle& style) { style.setCaption("单独设置"); });
    // Typing raises contentChanged, whose handler writes the stored captions back over the hot
    // face's own caption, while the field keeps the prompt plus "x".
    QTest::keyClicks(sharedField_, "x");
    EXPECT_EQ(faceCaptions(), QStringList({"一", "二", "三", "四"}));
    EXPECT_EQ(sharedField_->content(), "点击设置x");
}

struct ControlPlace {
    const char* name;
    QRect place;
    const char* text;
};

// Texts are read through the "text" property, so labels, buttons and check boxes are checked
// alike. A null text skips the text check.
void expectPlaces(QWidget& dialog, const std::vector<ControlPlace>& places) {
    for (const ControlPlace& control : places) {
        SCOPED_TRACE(control.name);
        auto& widget = child<QWidget>(dialog, control.name);
        EXPECT_EQ(widget.geometry(), control.place);
        if (control.text) {
            EXPECT_EQ(widget.property("text").toString(), control.text);
        }
    }
}

void expectFramelessWhiteAndCentred(QDialog& dialog, QSize size) {
    EXPECT_EQ(dialog.size(), size);
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(Qt::white));
    const QPoint offCentre =
        dialog.frameGeometry().center() - dialog.screen()->availableGeometry().center();
    // A tolerance of 2 pixels (Manhattan distance) allows for integer rounding of the two centres.
    EXPECT_LE(offCentre.manhattanLength(), 2);
}

TEST(CaptionDialogLayout, TheEditorPlacesItsControls) {
    std::string editingText = "文字";
    CaptionEditor editor(editingText);
    expectFramelessWhiteAndCentred(editor, {504, 349});
    expectPlaces(editor, {{"标签1", {7, 0, 104, 24}, "编辑按钮文本"},
                          {"编辑框1", {4, 24, 496, 288}, nullptr},
                          {kOk, {185, 316, 64, 24}, "确定"},
                          {kCancel, {255, 316, 64, 24}, "取消"}});
    auto& box = child<QPlainTextEdit>(editor, "编辑框1");
    EXPECT_EQ(box.toPlainText(), "文字");
    EXPECT_EQ(box.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(box.lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

// The colours across the box's left, right, top and bottom edges, two pixels deep each.
QStringList edgeColours(QWidget& box) {
    // The points run left outer and inner, right outer and inner, top outer and inner, bottom
    // outer and inner. For a 496-pixel-wide box, the x values are 0, 1, 495 and 494.
    const QImage image = box.grab().toImage();
    const int w = image.width(), h = image.height();
    const QPoint points[]{{0, h / 2}, {1, h / 2}, {w - 1, h / 2}, {w - 2, h / 2},
                          {w / 2, 0}, {w / 2, 1}, {w / 2, h - 1}, {w / 2, h - 2}};
    QStringList colours;
    for (const QPoint& point : points) colours << image.pixelColor(point).name();
    return colours;
}

TEST(CaptionDialogLayout, TheEditorsBoxHasTheSunkenEdgeOfEveryEditBox) {
    std::string editingText;
    CaptionEditor editor(editingText);
    PerState<std::string> texts;
    FourCaptionsDialog fourCaptions(texts);
    QWidget& editorBox = child<QPlainTextEdit>(editor, "编辑框1");
    QWidget& singleLineBox = child<EditBox>(fourCaptions, "编辑框1");
    // The theme is built from the box's own palette, so the expected colours follow whatever
    // palette the platform supplies.
    const DesktopTheme theme = DesktopTheme::fromPalette(editorBox.palette());
    const auto name = [](Colour c) { return QColor(redOf(c), greenOf(c), blueOf(c)).name(); };
    const QString shadow = name(theme.shadow), dark = name(theme.darkShadow);
    const QString highlight = name(theme.highlight), light = name(theme.light);
    // Sunken edge: the left and top edges are shadow then dark shadow; the right and bottom edges
    // are highlight then light.
    const QStringList sunken{shadow, dark, highlight, light, shadow, dark, highlight, light};
    EXPECT_EQ(edgeColours(editorBox), sunken);
    EXPECT_EQ(edgeColours(singleLineBox), sunken);
}

TEST(CaptionDialogLayout, TheFourCaptionsDialogPlacesItsControls) {
    PerState<std::string> texts;
    FourCaptionsDialog dialog(texts);
    expectFramelessWhiteAndCentred(dialog, {296, 174});
    auto& group = child<GroupBox>(dialog, "分组框1");
    EXPECT_EQ(group.geometry(), QRect(6, 3, 285, 168));
    EXPECT_EQ(group.title(), "按钮文字设定");
    expectPlaces(group, {{"标签1", {8, 16, 80, 20}, "正常按钮文字"},
                         {"标签2", {8, 40, 80, 20}, "点燃按钮文字"},
                         {"标签3", {8, 64, 80, 20}, "按下按钮文字"},
                         {"标签4", {8, 88, 80, 20}, "禁止按钮文字"},
                         {"编辑框1", {86, 16, 192, 20}, nullptr},
                         {"编辑框2", {86, 40, 192, 20}, nullptr},
                         {"编辑框3", {86, 64, 192, 20}, nullptr},
                         {"编辑框4", {86, 88, 192, 20}, nullptr},
                         {"选择框1", {80, 110, 152, 24}, "统一使用正常按钮文字"},
                         {"按钮1", {72, 134, 64, 24}, "确定"},
                         {"按钮2", {150, 134, 64, 24}, "取消"}});
    EXPECT_FALSE(child<QCheckBox>(group, "选择框1").isChecked());

    // One ground colour per state label, in the order normal, hot, pressed, disabled.
    const std::vector<std::pair<const char*, QColor>> labelColours{{"标签1", {255, 168, 255}},
                                                                   {"标签2", {138, 217, 255}},
                                                                   {"标签3", {96, 255, 152}},
                                                                   {"标签4", {255, 255, 128}}};
    for (const auto& [name, colour] : labelColours) {
        SCOPED_TRACE(name);
        // The far right of the label holds no text, only its ground.
        EXPECT_EQ(child<QLabel>(group, name).grab().toImage().pixelColor(79, 0), colour);
    }
}

}  // namespace
}  // namespace brontel
