#pragma once

#include <map>
#include <string>

#include "design/design.h"

namespace brontel {

// What the controls would show had the user made the design's faces in the window: for a
// design written outside it (for brontel-render), which records no controls. The combos,
// pickers, frame width, alignment and the shared size and corner fields show the faces'
// values and are switched on and off as their handlers would leave them; fields that name
// a dialog's result (font, caption, picture, captions) are left out.
std::map<std::string, ControlState> controlsOfFaces(const Design& design);

}  // namespace brontel
