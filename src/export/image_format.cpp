/*
 * Maps format names to ImageFormat and builds export file names. A state image takes its BMP
 * export name, with the extension swapped for PNG, and the focus image joins its base name to the
 * format's extension.
 */
#include "export/image_format.h"

#include "export/export_file_names.h"

namespace brontel {

std::optional<ImageFormat> imageFormatNamed(const QString& name) {
    if (name == QLatin1String("bmp")) return ImageFormat::Bmp;
    if (name == QLatin1String("png")) return ImageFormat::Png;
    return std::nullopt;
}

QString stateImageFileName(ButtonState state, ImageFormat format) {
    QString bmpName = QString::fromUtf8(kExportFileNames[indexOf(state)]);
    if (format == ImageFormat::Bmp) return bmpName;
    // chopped drops as many characters as ".bmp" has, four, before ".png" is added.
    return bmpName.chopped(QStringLiteral(".bmp").size()) + QStringLiteral(".png");
}

QString focusImageFileName(ImageFormat format) {
    return QString::fromUtf8(kFocusImageBaseName) + '.' + extensionOf(format);
}

QString extensionOf(ImageFormat format) {
    return format == ImageFormat::Png ? QStringLiteral("png") : QStringLiteral("bmp");
}

}  // namespace brontel
