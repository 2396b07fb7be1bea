#include "cli/image_files.h"

#include <QDir>
#include <QFile>
#include <vector>

#include "export/file_set_writer.h"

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

std::optional<ImageFilesProblem> replaceStateImages(const QString& folder,
                                                    const PerState<Bytes>& images,
                                                    ImageFormat format) {
    std::vector<OutputFile> files;
    for (ButtonState state : kButtonStates) {
        const QString name = stateImageFileName(state, format);
        files.push_back({QFile::encodeName(name).toStdString(), images[indexOf(state)]});
    }
    const auto failure = writeFileSet(QFile::encodeName(folder).toStdString(), files);
    if (!failure) return std::nullopt;
    return ImageFilesProblem{describe(*failure, folder),
                             failure->cause == FileSetFailure::Cause::NotRegular};
}

}  // namespace brontel
