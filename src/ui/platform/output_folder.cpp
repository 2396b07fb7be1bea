/*
 * OutputFolder holds two candidate paths, each made by appending the output folder name to a
 * parent folder. path() and make() test both with isUsable and prefer the one beside the program.
 */
#include "ui/platform/output_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "ui/platform/platform.h"

namespace brontel {
namespace {

const QString kOutputFolderName = QStringLiteral("制作的图片");

QString childFolder(const QString& parent) {
    // An empty parent gives an empty path, which isUsable always rejects.
    return parent.isEmpty() ? QString() : parent + QLatin1Char('/') + kOutputFolderName;
}

bool isUsable(const QString& folder) {
    const QFileInfo info(folder);
    return !folder.isEmpty() && info.isDir() && info.isWritable();
}

}  // namespace

OutputFolder::OutputFolder(const QString& programFolder, const QString& picturesFolder)
    : besideProgram_(childFolder(programFolder)), inPictures_(childFolder(picturesFolder)) {}

OutputFolder OutputFolder::ofThisProgram() {
    return {programFolder(), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)};
}

QString OutputFolder::path() const {
    // If the folder beside the program is unusable and the pictures one is usable, the pictures
    // folder is used. In every other case, including both unusable, the folder beside the program
    // is used.
    if (!isUsable(besideProgram_) && isUsable(inPictures_)) return inPictures_;
    return besideProgram_;
}

bool OutputFolder::make() const {
    // mkdir makes only the last level, and its failure is ignored because usability is checked
    // next. mkpath also makes missing parents.
    QDir().mkdir(besideProgram_);
    if (isUsable(besideProgram_)) return true;
    if (!inPictures_.isEmpty()) QDir().mkpath(inPictures_);
    return isUsable(inPictures_);
}

}  // namespace brontel
