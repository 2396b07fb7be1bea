#pragma once

#include "model/shared_settings.h"

namespace brontel {

class MainWindow;

// The window's commands that change several states at once, each one step to undo:
// "复制到其他状态" gives the other three states the settings of the page shown (all of them,
// only its colours and gradient, or only its caption's font, colour and effect), and
// "由正常状态生成" draws the hot, pressed and disabled looks from the normal one. They are
// actions of the window, so its right-click menu offers them on every page. `shared` must
// outlive the window.
void addStateCommands(MainWindow& window, SharedSettings& shared);

}  // namespace brontel
