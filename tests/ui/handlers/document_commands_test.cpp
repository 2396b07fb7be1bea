/*
 * Tests DocumentCommands: undo and redo over every kind of control, opening and saving with the
 * file name in the title, the questions about unsaved changes and about files changed on disk, the
 * problem messages, the document menu with its examples, keyboard shortcuts, and closing.
 * ScriptedDocumentDialogs stands in for the user: it answers file choices from queues, gives fixed
 * answers to questions, and records every question and problem. The fixture builds on WiredWindow,
 * whose window, shared settings, control helpers and dialogs are used throughout; it wires the
 * dialog handlers and creates DocumentCommands over a scratch folder. Comparisons go through Seen,
 * so any difference in the written design or in the drawn cells fails them.
 */
#include "ui/handlers/document_commands.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <deque>
#include <memory>

#include "act_when_shown.h"
#include "design/design_writer.h"
#include "settings_handlers_fixture.h"
#include "support/scratch_folder.h"
#include "ui/handlers/dialog_wiring.h"
#include "ui/handlers/preview_command.h"
#include "ui/handlers/shared_settings_handlers.h"
#include "ui/platform/document_dialogs.h"
#include "ui/platform/modal_activation.h"
#include "ui/texts/main_window_texts.h"
#include "ui/window/window_design.h"

namespace brontel {
namespace {

using test::WiredWindow;
using SaveAnswer = DocumentDialogs::SaveAnswer;
using OverwriteAnswer = DocumentDialogs::OverwriteAnswer;

// Answers the design dialogs for the user and keeps the problems shown.
class ScriptedDocumentDialogs : public DocumentDialogs {
public:
    // Each file dialog takes the next queued path; an empty queue answers nullopt, as if no file
    // was chosen.
    std::optional<QString> chooseDesignToOpen(QWidget*) override { return next(openAnswers); }
    std::optional<QString> chooseDesignToSave(QWidget*, const QString&) override {
        return next(saveAnswers);
    }
    // Counted, so tests can check that the question was asked exactly once or not at all.
    SaveAnswer askToSaveChanges(QWidget*) override {
        ++questions;
        return closeAnswer;
    }
    OverwriteAnswer askToOverwriteChangedFile(QWidget*, const QString& path) override {
        overwriteQuestions << path;
        return overwriteAnswer;
    }
    void showProblem(QWidget*, const QString& text) override { problems << text; }

    // Consumed front first; tests check that a queue is empty to show that its dialog was used.
    std::deque<QString> openAnswers;
    std::deque<QString> saveAnswers;
    // Cancel by default, so a test that gets an unplanned question stops there instead of going
    // on.
    SaveAnswer closeAnswer = SaveAnswer::Cancel;
    int questions = 0;
    OverwriteAnswer overwriteAnswer = OverwriteAnswer::Cancel;
    QStringList overwriteQuestions;
    QStringList problems;

private:
    static std::optional<QString> next(std::deque<QString>& answers) {
        if (answers.empty()) return std::nullopt;
        QString answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// A file that cannot be opened reads as an empty array, so a missing file compares like an empty
// one.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the user sees of the design: the saved text (faces and every control) and the cells.
struct Seen {
    std::string text;
    PerState<Bytes> cells;
    // Equal only when both the written text and every state's cells match.
    bool operator==(const Seen&) const = default;
};

class DocumentCommandsTest : public testing::Test, public WiredWindow {
protected:
    DocumentCommandsTest() {
        connectDialogHandlers(window, shared);
        // The scratch folder is also where the menu looks for examples, so design files a test
        // writes there show up under 示例设计.
        commands = new DocumentCommands(window, shared, documentDialogs, folder.path());
    }

    // Runs the height and width reactions and captures the state images before reading, so the
    // cells compared belong to the current controls.
    Seen seen() {
        onHeightChanged(window.sharedGroup(), window.board(), shared);
        onWidthChanged(window.sharedGroup(), window.board(), shared);
        captureStateImages(window.board(), shared);
        return {writeDesign(designOfWindow(window, shared)), shared.stateImages};
    }
    QString title() const { return window.windowTitle(); }
    static QString caption() { return main_window_texts::kCaption; }

    ScratchFolder folder;
    ScriptedDocumentDialogs documentDialogs;
    DocumentCommands* commands = nullptr;
};

TEST_F(DocumentCommandsTest, UndoAndRedoStepThroughEveryKindOfControl) {
    // One edit for each kind of control: combo box, colour picker, radio button, per-state field,
    // shared field, picture chosen through the file dialog, and font chosen through the font
    // dialog.
    const std::function<void()> edits[] = {
        [&] { choose(combo(ButtonState::Hot, "背景渐变方式"), "从左到右"); },
        [&] { picker(ButtonState::Hot, "渐变背景颜色2").pickColour(0x123456); },
        [&] { picker(ButtonState::Pressed, "按钮画布颜色").pickColour(0x0000FF); },
        [&] { control<QRadioButton>("按钮禁止_右上_单选框").click(); },
        [&] { field(ButtonState::Normal, "渐变边框宽度").setContent("12"); },
        [&] { sharedField("角度").setContent("30"); },
        [&] { sharedField("高度").setContent("100"); },
        [&] {
            QImage image(30, 20, QImage::Format_RGB32);
            image.fill(qRgb(200, 40, 90));
            image.save(folder.filePath("p.bmp"), "BMP");
            // The picture dialog answers with the bitmap saved just above; activating the field
            // then opens that dialog.
            dialogs.fileAnswers.emplace_back(folder.filePath("p.bmp"));
            emit sharedField("底图").activated();
        },
        [&] { picker(ButtonState::Hot, "按钮文字颜色").pickColour(0x00FF00); },
        [&] {
            dialogs.fontAnswers = {FontSpec{0, false, true, false, false, 20, "宋体"}};
            QTest::mouseClick(&field(ButtonState::Disabled, "按钮文字字体"), Qt::LeftButton);
        },
    };
    std::vector<Seen> states{seen()};
    for (const auto& edit : edits) {
        edit();
        states.push_back(seen());
        // Every edit must change what is seen; otherwise the undo loop below would pair undos with
        // the wrong states.
        ASSERT_NE(states.back(), states[states.size() - 2]) << "an edit changed nothing";
    }
    // i-- > 0 counts from size-2 down to 0. With 11 states that is 10 undos, compared with
    // states[9] through states[0].
    for (std::size_t i = states.size() - 1; i-- > 0;) {
        commands->undoCommand();
        EXPECT_EQ(seen(), states[i]) << "after undoing to step " << i;
    }
    for (std::size_t i = 1; i < states.size(); ++i) {
        commands->redoCommand();
        EXPECT_EQ(seen(), states[i]) << "after redoing to step " << i;
    }
}

TEST_F(DocumentCommandsTest, KeystrokesInOneFieldAreOneStep) {
    const Seen before = seen();
    EditBox& width = sharedField("宽度");
    width.setFocus();
    width.selectAll();
    // Three keystrokes in one field merge into one step, so the single undo below goes back to
    // before the first.
    QTest::keyClicks(&width, "123");
    EXPECT_EQ(width.content(), "123");
    commands->undoCommand();
    EXPECT_EQ(seen(), before);
}

// Undo keys typed in a field take back the design's last change, as anywhere in the window:
// the field's own undo never runs, so undoing leaves no new step behind to redo over.
TEST_F(DocumentCommandsTest, UndoKeysInAFieldActOnTheDesign) {
    window.show();
    // Keys sent to the window handle reach the focused field only while the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const Seen initial = seen();
    choose(combo(ButtonState::Normal, "按钮效果"), "凸出式");
    const Seen raised = seen();
    EditBox& width = sharedField("宽度");
    width.setFocus();
    width.selectAll();
    // Sent to the window rather than the field, as a real keyboard is, so the window's shortcuts
    // get their chance first.
    for (Qt::Key key : {Qt::Key_1, Qt::Key_5, Qt::Key_0})
        QTest::keyClick(window.windowHandle(), key);
    ASSERT_EQ(width.content(), "150");
    const Seen typed = seen();

    // Undoes the whole typed width as one step; the field shows the width it had before typing.
    QTest::keyClick(window.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(seen(), raised);
    EXPECT_EQ(width.content(), "270");
    QTest::keyClick(window.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(seen(), initial);
    EXPECT_FALSE(commands->history().canUndo());
    // Ctrl+Y and, below, Ctrl+Shift+Z both redo.
    QTest::keyClick(window.windowHandle(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(seen(), raised);
    QTest::keyClick(window.windowHandle(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(seen(), typed);
    EXPECT_FALSE(commands->history().canRedo());
    // Undo and redo from the keys leave the focus in the field.
    EXPECT_TRUE(width.hasFocus());
}

TEST_F(DocumentCommandsTest, SavingNamesTheDocumentAndMarksChangesInTheTitle) {
    EXPECT_EQ(title(), caption());
    choose(combo(ButtonState::Normal, "按钮文字效果"), "凹入");
    EXPECT_EQ(title(), caption());  // untitled: the caption stays as it always was
    documentDialogs.saveAnswers = {folder.filePath("按钮.brontel")};
    ASSERT_TRUE(commands->saveCommand());
    // Once named, the title adds " — " and the file name, plus "*" when the shown step is not the
    // saved one.
    EXPECT_EQ(title(), caption() + " — 按钮.brontel");
    choose(combo(ButtonState::Normal, "按钮文字效果"), "凸出");
    EXPECT_EQ(title(), caption() + " — 按钮.brontel*");
    commands->undoCommand();
    // Undo back onto the saved step drops the "*".
    EXPECT_EQ(title(), caption() + " — 按钮.brontel");
    commands->redoCommand();
    ASSERT_TRUE(commands->saveCommand());  // to the same file, no dialog
    EXPECT_EQ(title(), caption() + " — 按钮.brontel");
    EXPECT_TRUE(documentDialogs.saveAnswers.empty());
    EXPECT_TRUE(documentDialogs.problems.isEmpty());
}

TEST_F(DocumentCommandsTest, OpeningIsOneStepThatUndoTakesBack) {
    choose(combo(ButtonState::Hot, "按钮效果"), "凸出式");
    documentDialogs.saveAnswers = {folder.filePath("a.brontel")};
    ASSERT_TRUE(commands->saveCommand());
    const Seen saved = seen();
    choose(combo(ButtonState::Hot, "按钮效果"), "单线边框式");
    sharedField("宽度").setContent("99");
    const Seen beforeOpening = seen();

    // Discard lets the open go ahead over the unsaved changes without saving them.
    documentDialogs.closeAnswer = SaveAnswer::Discard;
    documentDialogs.openAnswers = {folder.filePath("a.brontel")};
    commands->openCommand();
    EXPECT_EQ(seen(), saved);
    EXPECT_EQ(title(), caption() + " — a.brontel");
    commands->undoCommand();
    EXPECT_EQ(seen(), beforeOpening);
    EXPECT_EQ(title(), caption() + " — a.brontel*");  // the changes not saved are back
}

// Saving after undoing an open writes the design to its own document's file, never to the
// file of the document opened after it.
TEST_F(DocumentCommandsTest, UndoingAnOpenTakesBackTheDocumentWithItsFile) {
    // write returns the full path of the new file.
    const QString a = folder.write("a.brontel", R"({"width": 120, "cornerDiameter": 9})");
    const QString b = folder.write("b.brontel", R"({"height": 99})");
    const QByteArray aWritten = readAll(a);
    const QByteArray bWritten = readAll(b);
    const Seen initial = seen();

    ASSERT_TRUE(commands->openFile(a));  // as "brontel a.brontel" does
    const Seen aSeen = seen();
    commands->undoCommand();
    EXPECT_EQ(seen(), initial);
    EXPECT_EQ(title(), caption());
    EXPECT_FALSE(commands->saveCommand());  // untitled: asks for a file, and none is given
    // The failed save left a's file as it was.
    EXPECT_EQ(readAll(a), aWritten);

    commands->redoCommand();
    EXPECT_EQ(title(), caption() + " — a.brontel");
    ASSERT_TRUE(commands->openFile(b));
    commands->undoCommand();
    EXPECT_EQ(seen(), aSeen);
    EXPECT_EQ(title(), caption() + " — a.brontel");
    // Goes to a with no file dialog and no overwrite question, and leaves b's file untouched.
    ASSERT_TRUE(commands->saveCommand());
    EXPECT_EQ(readAll(b), bWritten);
    EXPECT_EQ(readAll(a).toStdString(), writeDesign(designOfWindow(window, shared)));
    EXPECT_TRUE(documentDialogs.saveAnswers.empty());
    EXPECT_TRUE(documentDialogs.overwriteQuestions.isEmpty());
}

struct ReplaceCase {
    SaveAnswer answer;
    bool opens;
    bool saves;
};

// Every way of opening asks about the changes of a named document first, as closing does.
TEST_F(DocumentCommandsTest, OpeningOverUnsavedChangesAsksToSaveThem) {
    const QString a = folder.write("a.brontel", R"({"width": 120})");
    const QString b = folder.write("b.brontel", R"({"width": 130})");
    const QString example = folder.write("例.brontel", R"({"width": 140})");
    // Three ways to open, each tried with every answer to the save question.
    const std::pair<const char*, std::function<void()>> openers[] = {
        {"打开设计…",
         [&] {
             documentDialogs.openAnswers = {b};
             commands->openCommand();
         }},
        {"示例设计", [&] { commands->openExample(example); }},
        {"a file from the desktop", [&] { commands->openFile(b); }},
    };
    const ReplaceCase cases[] = {{SaveAnswer::Cancel, false, false},
                                 {SaveAnswer::Save, true, true},
                                 {SaveAnswer::Discard, true, false}};
    // Grows every round, so each edit really changes the design and differs from what is on disk.
    int value = 0;
    for (const auto& [how, open] : openers) {
        for (const ReplaceCase& c : cases) {
            // Reopening a with Discard throws away whatever the previous round left.
            documentDialogs.closeAnswer = SaveAnswer::Discard;
            ASSERT_TRUE(commands->openFile(a));
            sharedField("角度").setContent(QString::number(++value));
            const Seen changed = seen();
            const QByteArray onDisk = readAll(a);
            const int questions = documentDialogs.questions;
            documentDialogs.closeAnswer = c.answer;
            open();
            EXPECT_EQ(documentDialogs.questions, questions + 1) << how;
            EXPECT_EQ(seen() != changed, c.opens) << how;
            // When the open is cancelled, the title still names a with its unsaved mark.
            EXPECT_EQ(title() == caption() + " — a.brontel*", !c.opens) << how;
            // Only Save writes a before the other design opens.
            EXPECT_EQ(readAll(a) != onDisk, c.saves) << how;
        }
    }
}

struct OverwriteCase {
    OverwriteAnswer answer;
    bool saved;
    const char* fileShown;  // the document's file in the title afterwards
};

// Saving over a file another program changed since this window opened or saved it asks
// first; a file unchanged, or gone, is saved without a question.
TEST_F(DocumentCommandsTest, SavingOverAFileChangedElsewhereAsksFirst) {
    // The Nth row uses aN.brontel and cN.brontel. Cancel keeps a0 unsaved, Overwrite saves a1, and
    // SaveAs saves to c2 through the save dialog.
    const OverwriteCase cases[] = {{OverwriteAnswer::Cancel, false, "a0.brontel*"},
                                   {OverwriteAnswer::Overwrite, true, "a1.brontel"},
                                   {OverwriteAnswer::SaveAs, true, "c2.brontel"}};
    int index = 0;
    for (const OverwriteCase& c : cases) {
        const QString name = QStringLiteral("a%1.brontel").arg(index);
        const QString a = folder.write(name, R"({"width": 120})");
        documentDialogs.closeAnswer = SaveAnswer::Discard;
        ASSERT_TRUE(commands->openFile(a));
        sharedField("角度").setContent("17");
        // Rewritten after the open, so the disk no longer holds what this window read.
        folder.write(name, R"({"width": 33})");  // another program's change
        const QByteArray elsewhere = readAll(a);
        documentDialogs.overwriteAnswer = c.answer;
        // Only the SaveAs answer goes on to use this file dialog.
        documentDialogs.saveAnswers = {folder.filePath(QStringLiteral("c%1.brontel").arg(index))};
        EXPECT_EQ(commands->saveCommand(), c.saved);
        // The question names the file by its absolute path.
        EXPECT_EQ(documentDialogs.overwriteQuestions, QStringList{QFileInfo(a).absoluteFilePath()});
        // Only Overwrite replaces the other program's content.
        EXPECT_EQ(readAll(a) == elsewhere, c.answer != OverwriteAnswer::Overwrite);
        EXPECT_EQ(title(), caption() + " — " + c.fileShown);
        documentDialogs.overwriteQuestions.clear();
        ++index;
    }

    // Saved again unchanged on disk, and once more after the file was removed: no question.
    sharedField("角度").setContent("18");
    // The document is now c2.brontel, which is unchanged on disk since this window wrote it.
    ASSERT_TRUE(commands->saveCommand());
    ASSERT_TRUE(QFile::remove(folder.filePath("c2.brontel")));
    sharedField("角度").setContent("19");
    // c2.brontel is gone, so saving creates it again without asking.
    ASSERT_TRUE(commands->saveCommand());
    EXPECT_TRUE(documentDialogs.overwriteQuestions.isEmpty());
    EXPECT_TRUE(QFile::exists(folder.filePath("c2.brontel")));
}

// Each message is the window's own Chinese, names the place at fault and says what to do.
TEST_F(DocumentCommandsTest, ABadDocumentLeavesTheWindowAsItWasAndSaysWhyInChinese) {
    choose(combo(ButtonState::Hot, "按钮效果"), "凸出式");
    const Seen before = seen();
    // Each file fails in a different way: broken JSON, a format from a newer version, an unknown
    // control name, and a path with no file.
    const QString malformed = folder.write("bad.brontel", "{\n  \"width\": 12,,\n}");
    const QString later = folder.write("later.brontel", "{\"format\": 7}");
    const QString unknownControl =
        folder.write("control.brontel", R"({"controls": {"没有": {"value": ""}}})");
    const QString missing = folder.filePath("missing.brontel");
    for (const QString& path : {malformed, later, unknownControl, missing}) {
        // Every failed open returns false and adds one problem, in the order tried.
        EXPECT_FALSE(commands->openFile(path));
    }
    EXPECT_EQ(
        documentDialogs.problems,
        QStringList({"设计文件“bad.brontel”第 2 行第 15 列处不是有效的 JSON 文本，无法打开。"
                     "请用文本编辑器修正该处，或打开其他设计。",
                     "设计文件“later.brontel”由更新版本的 Brontel 保存，本程序无法读取。"
                     "请用更新版本的 Brontel 打开它，或打开其他设计。",
                     "设计文件“control.brontel”中字段“controls.没有”（第 1 行第 21 列）"
                     "不符合设计格式，无法打开。请用文本编辑器修正该处，或打开其他设计。",
                     "找不到设计文件“missing.brontel”。请检查文件夹和文件名，或打开其他设计。"}));
    // Nothing the user sees has changed, and the window is still untitled.
    EXPECT_EQ(seen(), before);
    EXPECT_EQ(title(), caption());
}

// A picture that cannot be read leaves the design open without it, and says so in Chinese.
TEST_F(DocumentCommandsTest, APictureThatCannotBeReadIsNamedInChinese) {
    const QString path = folder.write("gone.brontel", R"({"hot": {"picture": "gone.bmp"}})");
    // The open still succeeds; only the picture is left out.
    EXPECT_TRUE(commands->openFile(path));
    EXPECT_EQ(documentDialogs.problems,
              QStringList{"设计文件“gone.brontel”中字段“hot.picture”（第 1 行第 9 列）的底图无法"
                          "读取，已不画这张底图。请在该状态的页面上重新选择底图，再保存设计。"});
}

// Saving over a file the user may not write points to 设计另存为…; permissions do not stop
// root, so as root this runs once more as an unprivileged user (tests/ui/CMakeLists.txt).
class DocumentSavePermissions : public DocumentCommandsTest {
protected:
    void SetUp() override {
        // geteuid() returns 0 for root, who can write the file anyway.
        if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    }
};

TEST_F(DocumentSavePermissions, SavingOverAReadOnlyFilePointsToSaveAs) {
    const QString path = folder.write("只读.brontel", "{}");
    // Owner read only.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
    documentDialogs.saveAnswers = {path};
    // Save as fails, reports one problem and leaves the file's content alone.
    EXPECT_FALSE(commands->saveAsCommand());
    EXPECT_EQ(documentDialogs.problems,
              QStringList{"设计未能保存到“" + path +
                          "”：文件是只读的。请用“设计另存为…”保存到其他位置。"});
    EXPECT_EQ(readAll(path), "{}");
}

TEST_F(DocumentCommandsTest, TheMenuOffersTheExamplesWhichOpenUntitled) {
    choose(combo(ButtonState::Hot, "按钮效果"), "凸出式");
    documentDialogs.saveAnswers = {folder.filePath("凸出.brontel")};
    ASSERT_TRUE(commands->saveCommand());
    const Seen example = seen();
    // Goes back to the first design and saves it as a second file, so the folder holds two
    // examples.
    commands->undoCommand();
    documentDialogs.saveAnswers = {folder.filePath("初始.brontel")};
    ASSERT_TRUE(commands->saveAsCommand());

    // The caller owns the returned menu.
    std::unique_ptr<QMenu> menu(commands->makeMenu(nullptr));
    QStringList commandsShown;
    QMenu* examples = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        commandsShown << action->text();
        // The only action with a submenu is the examples entry.
        if (action->menu() != nullptr) examples = action->menu();
    }
    EXPECT_EQ(commandsShown, QStringList({"打开设计…", "保存设计", "设计另存为…", "撤销", "重做",
                                          "示例设计", "导出为…", "无障碍检查…"}));
    ASSERT_NE(examples, nullptr);
    ASSERT_EQ(examples->actions().size(), 2);
    EXPECT_EQ(examples->actions()[0]->text(), "凸出");  // by file name
    // The example's design opens, but the title names no file.
    examples->actions()[0]->trigger();
    EXPECT_EQ(seen(), example);
    EXPECT_EQ(title(), caption());
}

// Keys and menus cannot drift apart: the window's commands are its actions, the menu shows
// those very actions, and each answers its keys whichever control has the focus, a text
// field included (a line edit takes Ctrl+E for itself).
TEST_F(DocumentCommandsTest, EveryWindowCommandAnswersItsKeysFromEveryControl) {
    std::unique_ptr<QMenu> menu(commands->makeMenu(nullptr));
    QList<QAction*> shown = menu->actions();
    // Keeps only plain commands, without the separators or the examples submenu.
    shown.removeIf([](const QAction* action) { return action->isSeparator() || action->menu(); });
    const QList<QAction*> windowCommands = window.actions();
    EXPECT_EQ(QSet<QAction*>(shown.begin(), shown.end()),
              QSet<QAction*>(windowCommands.begin(), windowCommands.end()));

    // As the program does, so that the window has the keyboard again after 导出为…'s dialog.
    QApplication::instance()->installEventFilter(new ModalActivation(window));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget* const controls[] = {
        &sharedField("文本"), &sharedField("角度"), &field(ButtonState::Normal, "按钮文字字体"),
        &combo(ButtonState::Normal, "按钮效果"), &picker(ButtonState::Normal, "按钮画布颜色")};
    for (QWidget* control : controls) {
        control->setFocus();
        ASSERT_TRUE(control->hasFocus()) << control->objectName().toStdString();
        for (QAction* command : windowCommands) {
            for (const QKeySequence& key : command->shortcuts()) {
                // Something to undo and to redo, so that neither command is switched off.
                choose(combo(ButtonState::Hot, "按钮效果"), "凸出式");
                choose(combo(ButtonState::Hot, "按钮效果"), "单线边框式");
                commands->undoCommand();
                // Rejects any dialog a command opens, so the key sequence returns.
                test::ActWhenShown<QDialog> dismiss([](QDialog* dialog) { dialog->reject(); });
                QSignalSpy triggered(command, &QAction::triggered);
                // Sent to the window handle, as from a real keyboard, while the chosen control has
                // the focus.
                QTest::keySequence(window.windowHandle(), key);
                EXPECT_EQ(triggered.count(), 1)
                    << command->text().toStdString() << " by " << key.toString().toStdString()
                    << " in " << control->objectName().toStdString();
                // A dialog that stays beside the window (无障碍检查) is closed, and the window
                // has the keyboard again.
                for (QWidget* top : QApplication::topLevelWidgets()) {
                    if (top != &window && top->isVisible()) top->close();
                }
                window.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            }
        }
    }
}

// An example that names itself is offered by its title, one that cannot be read by its name.
TEST_F(DocumentCommandsTest, AnExampleIsOfferedByItsTitle) {
    // The second file's JSON is cut off before its closing brace.
    folder.write("01-ok.brontel", R"({"format": 2, "title": "确定 · 扁平"})");
    folder.write("02-bad.brontel", R"({"format": 2, "title": 5)");
    std::unique_ptr<QMenu> menu(commands->makeMenu(nullptr));
    QStringList offered;
    for (QAction* action : menu->actions()) {
        if (action->menu() == nullptr) continue;
        for (QAction* example : action->menu()->actions()) offered << example->text();
    }
    // A file that cannot be read is offered by its name without the extension.
    EXPECT_EQ(offered, QStringList({"确定 · 扁平", "02-bad"}));
}

struct CloseCase {
    SaveAnswer answer;
    bool closes;
    bool saves;
};

TEST_F(DocumentCommandsTest, ClosingANamedDocumentWithChangesAsksToSaveThem) {
    const QString path = folder.filePath("a.brontel");
    documentDialogs.saveAnswers = {path};
    ASSERT_TRUE(commands->saveCommand());
    const CloseCase cases[] = {{SaveAnswer::Cancel, false, false},
                               {SaveAnswer::Save, true, true},
                               {SaveAnswer::Discard, true, false}};
    int value = 0;
    for (const CloseCase& c : cases) {
        sharedField("角度").setContent(QString::number(++value));
        const QByteArray onDisk = readAll(path);
        documentDialogs.closeAnswer = c.answer;
        QCloseEvent event;
        // sendEvent delivers the close event at once; an accepted event means the window would
        // close.
        QCoreApplication::sendEvent(&window, &event);
        EXPECT_EQ(event.isAccepted(), c.closes);
        EXPECT_EQ(readAll(path) != onDisk, c.saves);
    }
    // One question in each of the three cases.
    EXPECT_EQ(documentDialogs.questions, 3);
}

TEST_F(DocumentCommandsTest, AnUntitledWindowClosesWithoutAQuestion) {
    // Untitled with changes: no question is asked, and the close goes through.
    sharedField("角度").setContent("20");
    QCloseEvent event;
    QCoreApplication::sendEvent(&window, &event);
    EXPECT_TRUE(event.isAccepted());
    EXPECT_EQ(documentDialogs.questions, 0);
}

}  // namespace
}  // namespace brontel
