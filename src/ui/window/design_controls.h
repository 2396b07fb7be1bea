#pragma once

#include "design/design.h"
#include "model/shared_settings.h"

namespace brontel {

class MainWindow;

// Makes every control of the pages and the shared group show the design: what its faces,
// canvases and size give, or what the design keeps for a field beyond them, each control
// switched on and off as the handlers would have left it. The choosers offer what the design
// remembers. No handler runs.
void showDesignInControls(const Design& design, const MainWindow& window);

// Records in `design`, which already holds the window's faces, what the window's fields and
// choosers show beyond what those faces give: a field typed or chosen apart from its face,
// a picture row the faces cannot tell, the choosers' memories, the four-captions dialog's
// captions. Shown again, the result gives every field and chooser as it stands now; pickers,
// lists and switches follow the faces.
void recordFieldsBeyondFaces(const MainWindow& window, const SharedSettings& shared,
                             Design& design);

}  // namespace brontel
