#include "design/design_file.h"

#include <QFile>
#include <QFileInfo>
#include <cstdint>

#include "files/file_set_writer.h"

namespace brontel {

// Through the output writer like every image, so a link planted at the design's name is
// replaced rather than followed, and a crash never leaves half a design behind.
std::optional<FileSetFailure> saveDesignFile(const QString& path, const std::string& text) {
    const QFileInfo info(path);
    const OutputFile file{QFile::encodeName(info.fileName()).toStdString(),
                          {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}};
    return writeFileSet(QFile::encodeName(info.absolutePath()).toStdString(), {&file, 1});
}

}  // namespace brontel
