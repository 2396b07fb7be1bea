#pragma once

#include <string>

#include "design/design.h"
#include "model/shared_settings.h"

namespace brontel {

class FaceBoard;
class MainWindow;

// What the board's four cells depend on, as a design: the faces, their canvases, their size
// and the corners with the region they were last applied at. Records no controls.
Design boardDesign(const FaceBoard& board, const SharedSettings& shared);

// The window's whole state as a design: the board's design, the focus ring, checked look and
// export choices, and what every named control and chooser shows.
Design designOfWindow(const MainWindow& window, const SharedSettings& shared);

// Why the design cannot be applied to the window, naming `fileName` and the field as the
// design reader does; empty when it can. Checked before anything is changed.
std::string windowDesignProblem(const MainWindow& window, const Design& design,
                                const std::string& fileName);

// Makes the window show the design: the one path by which opening, undoing and redoing
// change the window, so the controls and the faces always agree. No handler runs. The
// design must have no problem for the window.
void applyDesignToWindow(const Design& design, MainWindow& window, SharedSettings& shared);

}  // namespace brontel
