#include "design/picture_file.h"

#include <QFile>

#include "files/untrusted_file.h"
#include "render/picture/picture_limits.h"

namespace brontel {

Bytes readPictureFile(const QString& path) {
    if (path.isEmpty()) return {};
    InputReading reading =
        readUntrustedFile(QFile::encodeName(path).toStdString(), kMaxPictureFileBytes);
    return reading.ok() ? std::move(reading.bytes) : Bytes{};
}

}  // namespace brontel
