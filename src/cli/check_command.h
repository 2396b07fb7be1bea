#pragma once

#include <QStringList>
#include <functional>
#include <ostream>
#include <vector>

#include "cli/check_report.h"

namespace brontel {

// Prints the buttons' checks on `out`, as a table or as JSON. Returns 0 when every button
// passes, 1 when one fails.
int printChecks(const std::vector<CheckedButton>& buttons, bool json, std::ostream& out);

// brontel-render --check DESIGN... without an output folder: reads every design first, then
// prints each one's check. Returns printChecks' status, or 2 when a design cannot be read,
// with the reason on `err` and nothing printed. `startDrawing` is called before the first
// check, as the check draws the faces.
int runCheck(const QStringList& designs, bool json, std::ostream& out, std::ostream& err,
             const std::function<void()>& startDrawing);

}  // namespace brontel
