/*
 * Reads a picture file through the size-bounded untrusted-file reader and turns picture check
 * errors into the words messages show. Reading and judging are separate steps: readPictureFile
 * only gathers the bytes or a reason, while pictureProblem decodes the bytes to judge them.
 */
#include "design/picture_file.h"

#include <QFile>

#include "design/design_format.h"
#include "files/untrusted_file.h"
#include "render/picture/picture_limits.h"
#include "render/shared_pictures.h"

namespace brontel {

PictureFileReading readPictureFile(const QString& path) {
    InputReading reading =
        readUntrustedFile(QFile::encodeName(path).toStdString(), kMaxPictureFileBytes);
    if (reading.ok()) return {std::move(reading.bytes), {}};
    // A file that is too large gets its own wording, naming the limit in mebibytes; any other
    // failure passes on the reader's reason.
    if (reading.failure == InputFailure::TooLarge) {
        return {{}, "larger than " + mebibytesText(kMaxPictureFileBytes)};
    }
    return {{}, reading.reason};
}

std::string pictureProblem(const Bytes& bytes) {
    const std::optional<PictureError> error = checkPicture(bytes);
    // An empty string means the bytes decode as a picture.
    if (!error) return {};
    switch (*error) {
        case PictureError::Unrecognised:
            return "not a picture format brontel reads";
        case PictureError::Malformed:
            return "the picture is damaged";
        case PictureError::Unsupported:
            return "a kind of picture brontel does not read";
        case PictureError::TooLarge:
            return "the picture is too large";
    }
    return {};
}

}  // namespace brontel
