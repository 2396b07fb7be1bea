/*
 * Turns a failed write of an image set into a message and a flag. describe builds the text from
 * the failure's cause, file name and reason, and names the folder when no file is named. isRefusal
 * marks a lock timeout, a lock file that is not a file, or a name held by something other than a
 * file. Callers report a refusal as bad input rather than as a failed write.
 */
#include "cli/image_files.h"

#include <QDir>
#include <QFile>

namespace brontel {
namespace {

using Cause = FileSetFailure::Cause;

std::string describe(const FileSetFailure& failure, const QString& folder) {
    const std::string folderName = folder.toStdString();
    if (failure.cause == Cause::LockTimeout) {
        return "gave up waiting for another run into \"" + folderName + "\" (--wait)";
    }
    if (failure.fileName.empty()) {
        return "cannot write into \"" + folderName + "\": " + failure.reason;
    }
    const std::string path =
        QDir(folder).filePath(QString::fromUtf8(failure.fileName)).toStdString();
    if (failure.cause == Cause::LockFile) {
        return "\"" + path + "\" is " + failure.reason +
               ", not the lock file runs into the folder take; nothing was written";
    }
    if (failure.cause == Cause::NotRegular) {
        return "\"" + path + "\" is " + failure.reason + "; no image was written";
    }
    return "cannot write \"" + path + "\": " + failure.reason;
}

bool isRefusal(Cause cause) {
    return cause == Cause::NotRegular || cause == Cause::LockFile || cause == Cause::LockTimeout;
}

}  // namespace

ImageFilesProblem imageFilesProblem(const FileSetFailure& failure, const QString& folder) {
    return {describe(failure, folder), isRefusal(failure.cause)};
}

// Returns nothing when writeExportFiles reports no failure; otherwise the failure is described
// against `folder`.
std::optional<ImageFilesProblem> replaceImageFiles(const QString& folder,
                                                   const std::vector<ExportFile>& files,
                                                   const LockWait& wait) {
    const auto failure = writeExportFiles(folder, files, wait);
    if (!failure) return std::nullopt;
    return imageFilesProblem(*failure, folder);
}

}  // namespace brontel
