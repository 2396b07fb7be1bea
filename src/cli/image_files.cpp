#include "cli/image_files.h"

#include <QDir>
#include <QFile>

namespace brontel {
namespace {

std::string describe(const FileSetFailure& failure, const QString& folder) {
    const std::string folderName = folder.toStdString();
    if (failure.fileName.empty()) {
        return "cannot write into \"" + folderName + "\": " + failure.reason;
    }
    const std::string path =
        QDir(folder).filePath(QString::fromLocal8Bit(failure.fileName)).toStdString();
    if (failure.cause == FileSetFailure::Cause::NotRegular) {
        return "\"" + path + "\" is " + failure.reason + "; no image was written";
    }
    return "cannot write \"" + path + "\": " + failure.reason;
}

}  // namespace

ImageFilesProblem imageFilesProblem(const FileSetFailure& failure, const QString& folder) {
    return {describe(failure, folder), failure.cause == FileSetFailure::Cause::NotRegular};
}

std::optional<ImageFilesProblem> replaceImageFiles(const QString& folder,
                                                   const std::vector<ExportFile>& files) {
    const auto failure = writeExportFiles(folder, files);
    if (!failure) return std::nullopt;
    return imageFilesProblem(*failure, folder);
}

}  // namespace brontel
