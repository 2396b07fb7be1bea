/*
 * Connects the main window's caption fields and preview button to the handlers that open dialogs
 * over it, and adds the export-as command as an action of the window. connectDialogHandlers is the
 * single entry point. It wires each state's caption field, then the shared captions field. It then
 * builds the export action before wiring the preview button, so the preview handler can carry that
 * action, and finally adds the accessibility command. Each lambda holds the shared settings by
 * reference.
 */
#include "ui/handlers/dialog_wiring.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QPushButton>

#include "ui/handlers/accessibility_command.h"
#include "ui/handlers/caption_field_handlers.h"
#include "ui/handlers/export_as_command.h"
#include "ui/handlers/preview_command.h"
#include "ui/widgets/edit_box.h"
#include "ui/window/face_board.h"
#include "ui/window/main_window.h"
#include "ui/window/settings_page.h"
#include "ui/window/shared_group.h"

namespace brontel {
namespace {

void connectStateCaptionField(MainWindow& window, ButtonState state, SharedSettings& shared) {
    EditBox* field = window.settingsPage(state).captionField;
    FaceWidget* face = &window.board().face(state);
    // The field is the connection's context, so the connection ends when the field is destroyed.
    // The face pointer is taken once, at wiring time.
    QObject::connect(field, &EditBox::activated, field, [field, face, &shared, &window] {
        onStateCaptionFieldReleased(*field, *face, shared, &window);
    });
}

void connectSharedCaptionsField(MainWindow& window, SharedSettings& shared) {
    EditBox* field = window.sharedGroup().captionsField;
    const FaceBoard* board = &window.board();
    QObject::connect(field, &EditBox::activated, field, [field, &shared, &window] {
        onSharedCaptionFieldReleased(*field, shared, &window);
    });
    // The board is updated on every content change of the shared field, not only when the field is
    // activated.
    QObject::connect(field, &EditBox::contentChanged, field,
                     [board, &shared] { onSharedCaptionFieldChanged(*board, shared); });
}

void connectPreviewCommand(MainWindow& window, SharedSettings& shared, QAction* exportAs) {
    const SharedGroup* group = &window.sharedGroup();
    const FaceBoard* board = &window.board();
    QObject::connect(group->previewExport, &QPushButton::clicked, group->previewExport,
                     [group, board, &shared, &window, exportAs] {
                         // The focus ring is read from the window when the button is clicked, not
                         // when the button is wired.
                         runPreviewCommand(*group, *board, shared, &window, {exportAs},
                                           window.focusRing());
                     });
}

// "导出为…" is one of the window's own commands: the right-click menus of the window and of
// the preview dialog offer it, and Ctrl+E answers wherever either is active. Its dialog
// opens over the preview dialog when that is open.
QAction* connectExportAsCommand(MainWindow& window, SharedSettings& shared) {
    auto* action = new QAction(QStringLiteral("导出为…"), &window);
    action->setObjectName(QStringLiteral("导出为_命令"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    window.addAction(action);
    QObject::connect(action, &QAction::triggered, &window, [&shared, &window] {
        QWidget* modal = QApplication::activeModalWidget();
        runExportAsCommand(window, shared, modal != nullptr ? modal : &window);
    });
    return action;
}

}  // namespace

void connectDialogHandlers(MainWindow& window, SharedSettings& shared) {
    for (ButtonState state : kButtonStates) connectStateCaptionField(window, state, shared);
    connectSharedCaptionsField(window, shared);
    // The export action has to exist before the preview is wired, because the preview lambda keeps
    // the pointer returned here.
    connectPreviewCommand(window, shared, connectExportAsCommand(window, shared));
    addAccessibilityCommand(window, shared);
}

}  // namespace brontel
