#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

#include "model/shared_settings.h"
#include "ui/handlers/design_history.h"

class QAction;
class QMenu;
class QWidget;

namespace brontel {

class DocumentDialogs;
class MainWindow;

// The window's design as a document: open, save, save as, undo and redo, actions of the
// window with their keys, also in the right-click menu on the window and its board; the file's name
// in the title; the question about unsaved changes when a named document closes or another design
// replaces it, and about a file changed by another program since this window opened or saved it.
// Every change a handler makes is recorded as one step once the handler is done, so construct this
// after the handlers are wired. The window, settings and dialogs must outlive it.
class DocumentCommands : public QObject {
    Q_OBJECT

public:
    DocumentCommands(MainWindow& window, SharedSettings& shared, DocumentDialogs& dialogs,
                     QString examplesFolder);

    // The commands as the user gives them; a dialog chooses the file where one is needed.
    void openCommand();
    bool saveCommand();
    bool saveAsCommand();
    void undoCommand();
    void redoCommand();

    // Opens the design file, or says in a message box why not and leaves the window as it
    // was. An opened example stays untitled, so saving it asks for a file of the user's.
    // Over a named document with unsaved changes, asks first whether to save them. The open
    // is a step: undoing it brings back the earlier document, its file and saved state.
    bool openFile(const QString& path);
    bool openExample(const QString& path);

    // The file of the document shown; empty while untitled.
    const QString& path() const { return history_.file().path; }
    bool changed() const { return history_.changed(); }
    const DesignHistory& history() const { return history_; }

    // The right-click menu, owned by `parent`.
    QMenu* makeMenu(QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchControls();
    void addCommands();
    QAction* addCommand(const char* name, const char* text, const QList<QKeySequence>& keys);
    void addExamples(QMenu& menu);
    void recordChange(const void* source);
    bool openDocument(const QString& path, const QString& keptIn);
    bool writeTo(const QString& path);
    void showDocumentState();
    bool mayReplace();

    MainWindow& window_;
    SharedSettings& shared_;
    DocumentDialogs& dialogs_;
    QString examplesFolder_;
    DesignHistory history_;
    QAction* open_ = nullptr;  // the commands, owned by the window
    QAction* save_ = nullptr;
    QAction* saveAs_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
};

}  // namespace brontel
