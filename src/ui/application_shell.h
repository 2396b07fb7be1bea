#pragma once

#include <QString>
#include <memory>

#include "model/shared_settings.h"
#include "ui/dialogs/chooser_dialogs.h"
#include "ui/platform/document_dialogs.h"

namespace brontel {

class DocumentCommands;
class MainWindow;

// The program from start-up to exit. It owns the shared settings, which live as long as it
// does: their texts and captured images are freed when it goes, after the main window.
// Construct it once the windowing toolkit is up.
class ApplicationShell {
public:
    ApplicationShell();
    ~ApplicationShell();

    // Creates the main window, runs its created event (which makes the output folder) and
    // shows it without blocking. Call once; the event loop then runs until it is closed.
    // With a design file, the window opens it once shown; one that cannot be opened leaves
    // the initial window and says why in a message box.
    void openMainWindow(const QString& designPath = {});

    SharedSettings& sharedSettings() { return shared_; }
    MainWindow* mainWindow() const { return window_.get(); }
    DocumentCommands* documentCommands() const { return commands_; }

private:
    static void onMainWindowCreated();

    SharedSettings shared_;
    DesktopChooserDialogs dialogs_;
    DesktopDocumentDialogs documentDialogs_;
    // Declared after the settings and dialogs, so the window and its handlers go before them.
    std::unique_ptr<MainWindow> window_;
    DocumentCommands* commands_ = nullptr;  // owned by the window
};

}  // namespace brontel
