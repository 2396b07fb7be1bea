#include "ui/application_shell.h"

#include <QApplication>

#include "ui/handlers/dialog_wiring.h"
#include "ui/handlers/document_commands.h"
#include "ui/handlers/settings_handlers.h"
#include "ui/handlers/state_commands.h"
#include "ui/platform/modal_activation.h"
#include "ui/platform/platform.h"
#include "ui/window/main_window.h"

namespace brontel {

ApplicationShell::ApplicationShell() = default;

ApplicationShell::~ApplicationShell() = default;

void ApplicationShell::openMainWindow(const QString& designPath) {
    window_ = std::make_unique<MainWindow>();
    connectSettingsHandlers(*window_, shared_, dialogs_);
    connectDialogHandlers(*window_, shared_);
    addStateCommands(*window_, shared_);
    commands_ = new DocumentCommands(*window_, shared_, documentDialogs_, examplesFolder());
    QApplication::instance()->installEventFilter(new ModalActivation(*window_));
    onMainWindowCreated();
    window_->show();
    if (!designPath.isEmpty()) commands_->openFile(designPath);
}

// A folder that exists already is left as it is, and one that cannot be made shows only
// when exporting into it fails: start-up reports nothing.
void ApplicationShell::onMainWindowCreated() {
    makeOutputDir();
}

}  // namespace brontel
