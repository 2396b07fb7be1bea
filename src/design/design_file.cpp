#include "design/design_file.h"

#include <QSaveFile>

namespace brontel {

std::optional<std::string> saveDesignFile(const QString& path, const std::string& text) {
    QSaveFile file(path);
    const auto failed = [&] {
        return path.toStdString() + ": cannot write: " + file.errorString().toStdString();
    };
    if (!file.open(QIODevice::WriteOnly)) return failed();
    const auto size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size) return failed();
    if (!file.commit()) return failed();
    return std::nullopt;
}

}  // namespace brontel
