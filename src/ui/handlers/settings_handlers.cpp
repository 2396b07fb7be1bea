/*
 * Wires each state page to its face, its canvas and the chooser dialogs, then wires the shared
 * group. Everything is reached through the window's board, and the window itself is only read.
 */
#include "ui/handlers/settings_handlers.h"

#include "ui/handlers/chooser_handlers.h"
#include "ui/handlers/shared_settings_handlers.h"
#include "ui/handlers/state_page_handlers.h"
#include "ui/window/face_board.h"
#include "ui/window/main_window.h"

namespace brontel {

void connectSettingsHandlers(const MainWindow& window, SharedSettings& shared,
                             ChooserDialogs& dialogs) {
    for (ButtonState state : kButtonStates) {
        const SettingsPage& page = window.settingsPage(state);
        connectStatePageHandlers(page, window.board().face(state), window.board().canvas(state));
        connectChooserHandlers(page, window.board().face(state), dialogs);
    }
    connectSharedSettingsHandlers(window, shared, dialogs);
}

}  // namespace brontel
