#pragma once

#include <QString>

#include "design/design_check.h"
#include "model/shared_settings.h"

class QAction;

namespace brontel {

class MainWindow;

// "无障碍检查…" (Ctrl+Shift+A), one of the window's own commands, so its right-click menus
// offer it. It shows the accessibility dialog beside the window without holding the window
// back: the dialog's ring and checked look change the window's design (each change a step
// that undo takes back), its table follows every change of the board, and while it is open
// the board's normal face shows the ring as the focus image will. `shared` must outlive the
// window.
QAction* addAccessibilityCommand(MainWindow& window, const SharedSettings& shared);

// The check of the board's design as the window draws it. It keeps nothing: a check takes a
// fraction of a millisecond, and the window holds no faces beyond its own.
DesignCheck checkWindowDesign(const MainWindow& window, const SharedSettings& shared);

// The one line "导出为…" shows when the caption of normal, hot or pressed falls below AA for
// its size; empty when none does.
QString belowAAWarning(const DesignCheck& check);

}  // namespace brontel
