/*
 * Turns the four state images into one named file set for writeFileSet and, when the writer
 * refuses the set, into one user-facing reason per image. writeStateImages names each image from
 * kExportFileNames in state order and encodes the names and the folder for the file system.
 * imageWriteFailures gives every name its reason through reasonFor, and imageWriteFailureMessage
 * joins those lines between a heading and a closing hint.
 */
#include "ui/platform/state_image_files.h"

#include <QFile>
#include <QStringList>
#include <cerrno>

#include "export/export_file_names.h"
#include "files/file_set_writer.h"
#include "ui/texts/problem_texts.h"

namespace brontel {

namespace {

const QString kFailureHeading = QStringLiteral("以下图片未能写入：");
const QString kFolderMissing = QStringLiteral("文件夹不存在");
const QString kFileReadOnly = QStringLiteral("文件是只读的");
const QString kFolderReadOnly = QStringLiteral("文件夹不允许写入");
const QString kNotAFile = QStringLiteral("此名称已被文件夹或特殊文件占用");
const QString kWithTheSet = QStringLiteral("同组图片未能写入，此图片也未写入");
const QString kWhatNext = QStringLiteral("请解决上述问题后再导出，或用“导出为…”导出到其他文件夹。");
const QString kLockFileBlocked = QStringLiteral("文件夹中的 .brontel-output.lock 不是普通文件");

QString systemReason(const FileSetFailure& failure) {
    return problem_texts::writeError(failure.error);
}

// The folder itself failed: the same reason holds for every image.
QString folderReason(const FileSetFailure& failure) {
    // Missing-path errors read as a missing folder, and permission or read-only-filesystem errors
    // as an unwritable folder. Any other errno gets writeError's phrase.
    if (failure.error == ENOENT || failure.error == ENOTDIR) return kFolderMissing;
    if (failure.error == EACCES || failure.error == EPERM || failure.error == EROFS) {
        return kFolderReadOnly;
    }
    return systemReason(failure);
}

// The reason of the one image that stopped the set.
QString fileReason(const FileSetFailure& failure) {
    if (failure.cause == FileSetFailure::Cause::NotRegular) return kNotAFile;
    // Here only EACCES counts as a read-only file; EPERM falls through to writeError.
    if (failure.error == EACCES) return kFileReadOnly;
    return systemReason(failure);
}

// A lock-file failure names the lock for every image. A failure with no file name, or a folder
// cause, blames the folder for each image. Otherwise only the named image gets its own reason, and
// the rest are said to have fallen with the set.
QString reasonFor(const FileSetFailure& failure, const std::string& fileName) {
    if (failure.cause == FileSetFailure::Cause::LockFile) return kLockFileBlocked;
    if (failure.fileName.empty() || failure.cause == FileSetFailure::Cause::Folder) {
        return folderReason(failure);
    }
    return failure.fileName == fileName ? fileReason(failure) : kWithTheSet;
}

}  // namespace

std::vector<ImageWriteFailure> writeStateImages(const PerState<Bytes>& images,
                                                const QString& folder) {
    std::vector<OutputFile> files;
    files.reserve(kButtonStates.size());
    for (const ButtonState state : kButtonStates) {
        const QString name = QString::fromUtf8(kExportFileNames[indexOf(state)]);
        // The encoded names are the same bytes that reasonFor later compares with
        // failure.fileName.
        files.push_back({QFile::encodeName(name).toStdString(), images[indexOf(state)]});
    }
    const auto failure = writeFileSet(QFile::encodeName(folder).toStdString(), files);
    // No failure means all four were written, so the list is empty.
    if (!failure) return {};
    std::vector<std::string> names;
    names.reserve(files.size());
    for (const OutputFile& file : files) names.push_back(file.name);
    return imageWriteFailures(*failure, names);
}

std::vector<ImageWriteFailure> imageWriteFailures(const FileSetFailure& failure,
                                                  const std::vector<std::string>& fileNames) {
    std::vector<ImageWriteFailure> failures;
    failures.reserve(fileNames.size());
    for (const std::string& name : fileNames) {
        // decodeName reverses the encodeName used when writing, so the user sees each name as the
        // program spelt it.
        failures.push_back({QFile::decodeName(name.c_str()), reasonFor(failure, name)});
    }
    return failures;
}

QString imageWriteFailureMessage(const std::vector<ImageWriteFailure>& failures) {
    QStringList lines{kFailureHeading};
    for (const ImageWriteFailure& failure : failures)
        lines << failure.fileName + QStringLiteral("：") + failure.reason;
    lines << kWhatNext;
    // For example, two failures give four lines: the heading, one line per image, then kWhatNext.
    return lines.join(QLatin1Char('\n'));
}

}  // namespace brontel
