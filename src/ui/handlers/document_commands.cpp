#include "ui/handlers/document_commands.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QRadioButton>
#include <functional>
#include <optional>
#include <string_view>

#include "design/design_file.h"
#include "design/design_reader.h"
#include "ui/platform/document_dialogs.h"
#include "ui/texts/document_texts.h"
#include "ui/texts/main_window_texts.h"
#include "ui/texts/problem_texts.h"
#include "ui/widgets/colour_picker.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/edit_box.h"
#include "ui/widgets/group_box.h"
#include "ui/window/main_window.h"
#include "ui/window/settings_page.h"
#include "ui/window/shared_group.h"
#include "ui/window/window_design.h"

namespace brontel {
namespace {

namespace texts = document_texts;

std::vector<QWidget*> settingGroups(const MainWindow& window) {
    std::vector<QWidget*> groups{window.sharedGroup().group};
    for (ButtonState state : kButtonStates) groups.push_back(window.settingsPage(state).group);
    return groups;
}

// What a file's content is known by, so that the file itself need not be kept: bytes that
// differ hash alike only by odds nobody meets, and hashing is quick beside reading.
std::size_t contentHash(QByteArrayView bytes) {
    return std::hash<std::string_view>{}(
        std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())));
}

std::optional<std::size_t> fileContentHash(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return contentHash(file.readAll());
}

QString pictureNotes(const std::vector<DesignProblem>& problems) {
    QStringList notes;
    for (const DesignProblem& problem : problems) notes << problem_texts::pictureNotShown(problem);
    return notes.join('\n');
}

}  // namespace

DocumentCommands::DocumentCommands(MainWindow& window, SharedSettings& shared,
                                   DocumentDialogs& dialogs, QString examplesFolder)
    : QObject(&window),
      window_(window),
      shared_(shared),
      dialogs_(dialogs),
      examplesFolder_(std::move(examplesFolder)),
      history_(designOfWindow(window, shared)) {
    watchControls();
    addCommands();
    showDocumentState();
    window_.installEventFilter(this);
}

// Connected after the handlers, so each record sees what the handler has done. Keystrokes
// in one field are recorded with the field as their source, so that they merge. Undo in a
// field is the design's: the field's own would come back as one more change.
void DocumentCommands::watchControls() {
    for (QWidget* group : settingGroups(window_)) {
        for (EditBox* box : group->findChildren<EditBox*>()) {
            box->setUndoLeftToWindow(true);
            connect(box, &EditBox::contentChanged, this, [this, box] { recordChange(box); });
            connect(box, &EditBox::activated, this, [this, box] { recordChange(box); });
        }
        for (ComboBox* combo : group->findChildren<ComboBox*>()) {
            connect(combo, &ComboBox::itemChosen, this, [this] { recordChange(nullptr); });
        }
        for (ColourPicker* picker : group->findChildren<ColourPicker*>()) {
            connect(picker, &ColourPicker::colourPicked, this, [this] { recordChange(nullptr); });
        }
        for (QRadioButton* radio : group->findChildren<QRadioButton*>()) {
            connect(radio, &QRadioButton::clicked, this, [this] { recordChange(nullptr); });
        }
    }
    connect(&window_, &MainWindow::exportOptionsChosen, this, [this] { recordChange(nullptr); });
    connect(&window_, &MainWindow::designEdited, this, [this] { recordChange(nullptr); });
    connect(&window_, &MainWindow::accessibilityChosen, this,
            [this](const void* source) { recordChange(source); });
}

// The commands are actions of the window, so that their keys answer wherever the focus is
// in it and every menu shows them with the same text, key and state.
void DocumentCommands::addCommands() {
    open_ = addCommand("打开设计_命令", texts::kOpen, {Qt::CTRL | Qt::Key_O});
    connect(open_, &QAction::triggered, this, &DocumentCommands::openCommand);
    save_ = addCommand("保存设计_命令", texts::kSave, {Qt::CTRL | Qt::Key_S});
    connect(save_, &QAction::triggered, this, [this] { saveCommand(); });
    saveAs_ = addCommand("设计另存为_命令", texts::kSaveAs, {Qt::CTRL | Qt::SHIFT | Qt::Key_S});
    connect(saveAs_, &QAction::triggered, this, [this] { saveAsCommand(); });
    undo_ = addCommand("撤销_命令", texts::kUndo, {Qt::CTRL | Qt::Key_Z});
    connect(undo_, &QAction::triggered, this, &DocumentCommands::undoCommand);
    redo_ = addCommand("重做_命令", texts::kRedo,
                       {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z});
    connect(redo_, &QAction::triggered, this, &DocumentCommands::redoCommand);
}

QAction* DocumentCommands::addCommand(const char* name, const char* text,
                                      const QList<QKeySequence>& keys) {
    auto* action = new QAction(QString::fromUtf8(text), &window_);
    action->setObjectName(QString::fromUtf8(name));
    action->setShortcuts(keys);
    window_.addAction(action);
    return action;
}

void DocumentCommands::recordChange(const void* source) {
    history_.record(designOfWindow(window_, shared_), source, DesignHistory::Clock::now());
    showDocumentState();
}

void DocumentCommands::openCommand() {
    if (const auto path = dialogs_.chooseDesignToOpen(&window_)) openFile(*path);
}

bool DocumentCommands::openFile(const QString& path) {
    return mayReplace() && openDocument(path, QFileInfo(path).absoluteFilePath());
}

bool DocumentCommands::openExample(const QString& path) {
    return mayReplace() && openDocument(path, {});
}

// Reads and applies the design as one step that starts a document kept in `keptIn` (none
// for untitled); a design that cannot be read or shown leaves the window as it was.
bool DocumentCommands::openDocument(const QString& path, const QString& keptIn) {
    // Taken before the design is read, so that a change made in between asks before saving.
    const std::optional<std::size_t> hash = fileContentHash(path);
    const DesignReading reading = readDesign(path);
    if (!reading.design) {
        dialogs_.showProblem(&window_, problem_texts::designNotOpened(*reading.problem));
        return false;
    }
    recordChange(nullptr);  // whatever the window holds is a step to come back to
    applyDesignToWindow(*reading.design, window_, shared_);
    history_.recordOpened(designOfWindow(window_, shared_),
                          {keptIn, keptIn.isEmpty() ? std::nullopt : hash});
    showDocumentState();
    if (!reading.pictureProblems.empty()) {
        dialogs_.showProblem(&window_, pictureNotes(reading.pictureProblems));
    }
    return true;
}

bool DocumentCommands::saveCommand() {
    const DocumentFile& file = history_.file();
    if (file.path.isEmpty()) return saveAsCommand();
    const auto onDisk = fileContentHash(file.path);
    if (!onDisk || onDisk == file.contentHash) return writeTo(file.path);
    switch (dialogs_.askToOverwriteChangedFile(&window_, file.path)) {
        case DocumentDialogs::OverwriteAnswer::Overwrite:
            return writeTo(file.path);
        case DocumentDialogs::OverwriteAnswer::SaveAs:
            return saveAsCommand();
        case DocumentDialogs::OverwriteAnswer::Cancel:
            return false;
    }
    return false;
}

bool DocumentCommands::saveAsCommand() {
    const QString& current = history_.file().path;
    const QString suggested = current.isEmpty() ? QStringLiteral("按钮.brontel") : current;
    const auto path = dialogs_.chooseDesignToSave(&window_, suggested);
    return path && writeTo(*path);
}

bool DocumentCommands::writeTo(const QString& path) {
    recordChange(nullptr);
    const std::string& text = history_.currentText();
    if (const auto failure = saveDesignFile(path, text)) {
        dialogs_.showProblem(&window_, problem_texts::designNotSaved(path, *failure));
        return false;
    }
    history_.markSaved({QFileInfo(path).absoluteFilePath(), contentHash(text)});
    showDocumentState();
    return true;
}

void DocumentCommands::undoCommand() {
    if (const auto design = history_.undo()) applyDesignToWindow(*design, window_, shared_);
    showDocumentState();
}

void DocumentCommands::redoCommand() {
    if (const auto design = history_.redo()) applyDesignToWindow(*design, window_, shared_);
    showDocumentState();
}

// An untitled window keeps the caption it always had.
void DocumentCommands::showDocumentState() {
    undo_->setEnabled(history_.canUndo());
    redo_->setEnabled(history_.canRedo());
    QString title = main_window_texts::kCaption;
    if (!path().isEmpty()) {
        title += texts::kTitleSeparator + QFileInfo(path()).fileName();
        if (history_.changed()) title += '*';
    }
    if (window_.windowTitle() != title) window_.setWindowTitle(title);
}

QMenu* DocumentCommands::makeMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName("设计菜单");
    menu->addActions({open_, save_, saveAs_});
    menu->addSeparator();
    menu->addActions({undo_, redo_});
    menu->addSeparator();
    addExamples(*menu);
    // The window's other commands, such as "导出为…", follow the document's.
    QList<QAction*> others = window_.actions();
    others.removeIf([this](const QAction* action) {
        return action == open_ || action == save_ || action == saveAs_ || action == undo_ ||
               action == redo_;
    });
    if (!others.isEmpty()) {
        menu->addSeparator();
        menu->addActions(others);
    }
    return menu;
}

void DocumentCommands::addExamples(QMenu& menu) {
    QMenu* examples = menu.addMenu(texts::kExamples);
    const QFileInfoList files =
        QDir(examplesFolder_).entryInfoList({"*.brontel"}, QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        const QString title = QString::fromStdString(readDesignTitle(file.filePath()));
        examples->addAction(title.isEmpty() ? file.completeBaseName() : title, this,
                            [this, path = file.filePath()] { openExample(path); });
    }
    examples->setEnabled(!files.isEmpty());
}

// Asked before the design shown gives way to another or the window closes.
bool DocumentCommands::mayReplace() {
    if (path().isEmpty() || !history_.changed()) return true;
    switch (dialogs_.askToSaveChanges(&window_)) {
        case DocumentDialogs::SaveAnswer::Save:
            return saveCommand();
        case DocumentDialogs::SaveAnswer::Discard:
            return true;
        case DocumentDialogs::SaveAnswer::Cancel:
            return false;
    }
    return false;
}

bool DocumentCommands::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_) return false;
    if (event->type() == QEvent::ContextMenu) {
        QMenu* menu = makeMenu(&window_);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    if (event->type() == QEvent::Close && !mayReplace()) {
        event->ignore();
        return true;
    }
    return false;
}

}  // namespace brontel
