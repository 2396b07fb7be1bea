#pragma once

#include <optional>

#include "export/button_look.h"
#include "export/export_options.h"
#include "export/export_problem.h"

namespace brontel {

// A button 0 pixels wide or high, which the program's size fields make from "0" or a
// negative number. Its cells have no pixels, and the program's own export writes each of
// them as an empty file; an export of it as BMP does the same.
bool hasNoPixels(const ButtonLook& look);

// Why the options cannot export the button, or nothing when they can: a PNG image needs at
// least one pixel on a side, and a skin would dress a button nobody can see.
std::optional<ExportProblem> emptyButtonRefusal(const ExportOptions& options,
                                                const ButtonLook& look);

}  // namespace brontel
