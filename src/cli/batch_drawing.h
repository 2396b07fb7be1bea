#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/batch_list.h"
#include "design/design.h"
#include "design/picture_files.h"
#include "export/export_options.h"
#include "files/folder_lock.h"

namespace brontel {

// One row of a batch, ready to draw: its folder name, the design file it starts from and the
// fields it sets. A row with a problem is only reported.
struct RowJob {
    int line = 0;
    std::string source;  // names the row in messages: "list.csv:3"
    QString name{};
    QString design{};  // the design file it starts from; empty for the batch's base design
    std::vector<BatchCell> cells{};
    std::string problem{};
};

class RowDesigns;

using RowDesignHook =
    std::function<void(std::size_t index, const RowJob& job, const Design& design)>;

// What every row of a batch is drawn with.
struct RowSettings {
    // The designs rows start from, by file (none for the base design); a file that cannot be
    // read fails the rows naming it.
    RowDesigns* designs = nullptr;
    bool fromText = false;    // the values are CSV text
    QString listFolder;       // where picture paths start
    QString outputFolder;     // named in messages
    int outputFolderFd = -1;  // the output folder, open: rows make their folders inside it
    std::optional<ExportOptions> options;  // none: each design's own choices
    int jobs = 1;
    bool showProgress = false;
    PictureFiles* pictureFiles = nullptr;  // picture files the rows name, each read once
    LockWait lockWait;                     // how long to wait for another run's row folder
    // Given each row's design before its images are drawn, from the drawing threads, each
    // row once with its place in the list; may be empty.
    RowDesignHook designReady;
};

// Draws the rows on `settings.jobs` threads into OUTDIR/<name>/, each as a single run of its
// design would, and makes them durable a group at a time on a thread of its own. A link or
// anything else but a folder at OUTDIR/<name> fails that row: nothing is written through it.
// Messages come out in row order whatever the threads, then the summary line. Ctrl+C (or
// SIGTERM) stops it: the rows being drawn are written, no other row is begun. Returns 0, 1
// when any row failed, or 128 + the signal's number when stopped.
// `nextRow` gives the rows one at a time, `count` of them; it is called by one thread at a time.
int drawRows(const RowSettings& settings, std::size_t count,
             const std::function<std::optional<RowJob>()>& nextRow, std::ostream& err);

}  // namespace brontel
