/*
 * Writes the four state images into one folder and turns any failures into a single note for the
 * user. writeStateImages walks the states in their fixed order, takes each file name from the
 * export names table and writes it through writeWhole. writeWhole saves through QSaveFile and, on
 * failure, asks failureReason which common cause applies.
 */
#include "ui/dialogs/state_image_files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include "export/export_file_names.h"

namespace brontel {

namespace {

const QString kFailureHeading = QStringLiteral("以下图片未能写入：");
const QString kFolderMissing = QStringLiteral("文件夹不存在");
const QString kFileReadOnly = QStringLiteral("文件是只读的");
const QString kFolderReadOnly = QStringLiteral("文件夹不允许写入");
const QString kWriteError = QStringLiteral("写入出错（%1）");

// Qt's own message is in English and vague; the common causes are named in Chinese.
QString failureReason(const QString& path, const QString& systemMessage) {
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    // The checks go from the broadest cause to the narrowest: a missing folder would explain every
    // later failure, so it is named first. Qt's own message appears only when none of the named
    // causes fits.
    if (!folder.isDir()) return kFolderMissing;
    if (file.exists() && !file.isWritable()) return kFileReadOnly;
    if (!folder.isWritable()) return kFolderReadOnly;
    return kWriteError.arg(systemMessage);
}

// Empty when the file now holds exactly the bytes, else why not.
QString writeWhole(const QString& path, const Bytes& bytes) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        // The byte count written is not checked here; QSaveFile remembers a failed write and
        // commit() then fails, which leaves the previous file untouched.
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        if (file.commit()) return {};
    }
    return failureReason(path, file.errorString());
}

}  // namespace

std::vector<ImageWriteFailure> writeStateImages(const PerState<Bytes>& images,
                                                const QString& folder) {
    std::vector<ImageWriteFailure> failures;
    for (const ButtonState state : kButtonStates) {
        const QString name = QString::fromUtf8(kExportFileNames[indexOf(state)]);
        const QString reason = writeWhole(QDir(folder).filePath(name), images[indexOf(state)]);
        // A failure does not stop the loop, so the other states are still written. If only the hot
        // image fails, the list holds one entry with that file's name.
        if (!reason.isEmpty()) failures.push_back({name, reason});
    }
    return failures;
}

QString imageWriteFailureMessage(const std::vector<ImageWriteFailure>& failures) {
    // The heading always comes first, so an empty list gives just the heading line.
    QStringList lines{kFailureHeading};
    for (const ImageWriteFailure& failure : failures)
        lines << failure.fileName + QStringLiteral("：") + failure.reason;
    return lines.join(QLatin1Char('\n'));
}

}  // namespace brontel
