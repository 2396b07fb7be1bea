#include "ui/handlers/document_commands.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QRadioButton>
#include <QShortcut>

#include "design/design_file.h"
#include "design/design_reader.h"
#include "ui/platform/document_dialogs.h"
#include "ui/texts/document_texts.h"
#include "ui/texts/main_window_texts.h"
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

QString joined(const std::vector<std::string>& lines) {
    QStringList texts;
    for (const std::string& line : lines) texts << QString::fromStdString(line);
    return texts.join('\n');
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
    addShortcuts();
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
    connect(&window_, &MainWindow::accessibilityChosen, this,
            [this](const void* source) { recordChange(source); });
}

void DocumentCommands::addShortcuts() {
    const std::pair<QKeySequence, void (DocumentCommands::*)()> keys[]{
        {QKeySequence(Qt::CTRL | Qt::Key_O), &DocumentCommands::openCommand},
        {QKeySequence(Qt::CTRL | Qt::Key_Z), &DocumentCommands::undoCommand},
        {QKeySequence(Qt::CTRL | Qt::Key_Y), &DocumentCommands::redoCommand},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &DocumentCommands::redoCommand}};
    for (const auto& [key, command] : keys) {
        connect(new QShortcut(key, &window_), &QShortcut::activated, this, command);
    }
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), &window_), &QShortcut::activated,
            this, [this] { saveCommand(); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &window_),
            &QShortcut::activated, this, [this] { saveAsCommand(); });
}

void DocumentCommands::recordChange(const void* source) {
    history_.record(designOfWindow(window_, shared_), source, DesignHistory::Clock::now());
    updateTitle();
}

void DocumentCommands::openCommand() {
    if (const auto path = dialogs_.chooseDesignToOpen(&window_)) openFile(*path);
}

bool DocumentCommands::openFile(const QString& path) {
    if (!applyFile(path)) return false;
    path_ = QFileInfo(path).absoluteFilePath();
    history_.markSaved();
    updateTitle();
    return true;
}

bool DocumentCommands::openExample(const QString& path) {
    if (!applyFile(path)) return false;
    path_.clear();
    updateTitle();
    return true;
}

// Reads and applies the design as one step; a design that cannot be read or shown leaves
// the window as it was.
bool DocumentCommands::applyFile(const QString& path) {
    const DesignReading reading = readDesign(path);
    std::string problem = reading.error;
    if (reading.design && problem.empty()) {
        problem = windowDesignProblem(window_, *reading.design, path.toStdString());
    }
    if (!problem.empty()) {
        dialogs_.showProblem(&window_, QString::fromStdString(problem));
        return false;
    }
    recordChange(nullptr);  // whatever the window holds is a step to come back to
    applyDesignToWindow(*reading.design, window_, shared_);
    recordChange(nullptr);
    if (!reading.warnings.empty()) dialogs_.showProblem(&window_, joined(reading.warnings));
    return true;
}

bool DocumentCommands::saveCommand() {
    if (path_.isEmpty()) return saveAsCommand();
    return writeTo(path_);
}

bool DocumentCommands::saveAsCommand() {
    const QString suggested = path_.isEmpty() ? QStringLiteral("按钮.brontel") : path_;
    const auto path = dialogs_.chooseDesignToSave(&window_, suggested);
    return path && writeTo(*path);
}

bool DocumentCommands::writeTo(const QString& path) {
    recordChange(nullptr);
    if (const auto problem = saveDesignFile(path, history_.currentText())) {
        dialogs_.showProblem(&window_, QString::fromStdString(*problem));
        return false;
    }
    path_ = QFileInfo(path).absoluteFilePath();
    history_.markSaved();
    updateTitle();
    return true;
}

void DocumentCommands::undoCommand() {
    if (const auto design = history_.undo()) applyDesignToWindow(*design, window_, shared_);
    updateTitle();
}

void DocumentCommands::redoCommand() {
    if (const auto design = history_.redo()) applyDesignToWindow(*design, window_, shared_);
    updateTitle();
}

// An untitled window keeps the caption it always had.
void DocumentCommands::updateTitle() {
    QString title = main_window_texts::kCaption;
    if (!path_.isEmpty()) {
        title += texts::kTitleSeparator + QFileInfo(path_).fileName();
        if (history_.changed()) title += '*';
    }
    if (window_.windowTitle() != title) window_.setWindowTitle(title);
}

QMenu* DocumentCommands::makeMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName("设计菜单");
    menu->addAction(texts::kOpen, QKeySequence(Qt::CTRL | Qt::Key_O), this,
                    &DocumentCommands::openCommand);
    menu->addAction(texts::kSave, QKeySequence(Qt::CTRL | Qt::Key_S), this,
                    [this] { saveCommand(); });
    menu->addAction(texts::kSaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this,
                    [this] { saveAsCommand(); });
    menu->addSeparator();
    menu->addAction(texts::kUndo, QKeySequence(Qt::CTRL | Qt::Key_Z), this,
                    &DocumentCommands::undoCommand)
        ->setEnabled(history_.canUndo());
    menu->addAction(texts::kRedo, QKeySequence(Qt::CTRL | Qt::Key_Y), this,
                    &DocumentCommands::redoCommand)
        ->setEnabled(history_.canRedo());
    menu->addSeparator();
    QMenu* examples = menu->addMenu(texts::kExamples);
    const QFileInfoList files =
        QDir(examplesFolder_).entryInfoList({"*.brontel"}, QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        examples->addAction(file.completeBaseName(), this,
                            [this, path = file.filePath()] { openExample(path); });
    }
    examples->setEnabled(!files.isEmpty());
    // The window's own commands, such as "导出为…", follow the document's.
    if (!window_.actions().isEmpty()) {
        menu->addSeparator();
        menu->addActions(window_.actions());
    }
    return menu;
}

bool DocumentCommands::mayClose() {
    if (path_.isEmpty() || !history_.changed()) return true;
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
    if (event->type() == QEvent::Close && !mayClose()) {
        event->ignore();
        return true;
    }
    return false;
}

}  // namespace brontel
