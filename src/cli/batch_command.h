#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <ostream>

#include "export/export_options.h"
#include "files/folder_lock.h"

namespace brontel {

// What a batch run is asked for: the rows of a list file, or several design files, each
// drawn into its own sub-folder of the output folder.
struct BatchRequest {
    QString listPath;     // the batch list; empty when the designs below are drawn instead
    QStringList designs;  // design files, each drawn into the folder of its base name
    QString baseDesign;   // the design a row without its own starts from; empty: initial
    QString outputFolder;
    std::optional<ExportOptions> options;  // none: each design's own choices
    int jobs = 1;                          // rows drawn at once
    bool showProgress = false;             // a progress line on `err`, for a terminal
    LockWait lockWait;                     // how long to wait for another run's folder
    bool check = false;  // each drawn row's accessibility check into OUTDIR/检查.csv
};

// Draws every row and writes each into its own sub-folder, as a single run of the row's design
// would. Bad rows are named on `err` and skipped. With `check`, writes the checks of the rows
// drawn, in row order, once every row is written. Returns the exit status: 0 all written (and
// the checked rows pass), 1 a row failed (or its check), 2 the list, the base design, the names
// or the output folder cannot be used (nothing is drawn then), or 128 + the signal's number
// when Ctrl+C (or SIGTERM) stopped it.
// `startDrawing` is called once before the first row is drawn.
int runBatch(const BatchRequest& request, std::ostream& err,
             const std::function<void()>& startDrawing);

}  // namespace brontel
