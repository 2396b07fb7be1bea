#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "export/export_pipeline.h"

namespace brontel {

// Why the four images were not written: the message names the file or the folder and gives
// the system's reason. `refused` is set when the output folder is to blame rather than a
// failed write: a name held by something other than a file, a lock file that is no file, or
// another run holding the folder longer than the wait allowed.
struct ImageFilesProblem {
    std::string message;
    bool refused = false;
};

// The problem a failed set of images in `folder` is reported as.
ImageFilesProblem imageFilesProblem(const FileSetFailure& failure, const QString& folder);

// Writes the files of an export into the existing folder as one set: all are replaced, or
// none is and the old files stay as they were. Another run's lock is waited for as `wait` allows.
std::optional<ImageFilesProblem> replaceImageFiles(const QString& folder,
                                                   const std::vector<ExportFile>& files,
                                                   const LockWait& wait = {});

}  // namespace brontel
