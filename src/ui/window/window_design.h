#pragma once

#include <string>

#include "design/design.h"
#include "model/shared_settings.h"

namespace brontel {

class FaceBoard;
class MainWindow;

// What the board's four cells depend on, as a design: the faces, their canvases, their size,
// the corners with the region they were last applied at, and the desktop colours the faces
// are drawn with. Records nothing the controls show.
Design boardDesign(const FaceBoard& board, const SharedSettings& shared);

// The window's whole state as a design: the board's design, its title, focus ring, checked
// look and export choices, and what the fields and choosers show beyond the faces.
Design designOfWindow(const MainWindow& window, const SharedSettings& shared);

// Makes the window show the design: the one path by which opening, undoing and redoing
// change the window, so the controls and the faces always agree. No handler runs.
void applyDesignToWindow(const Design& design, MainWindow& window, SharedSettings& shared);

}  // namespace brontel
