#include "export/export_pipeline.h"

#include <QFile>

#include "export/bmp_encoder.h"
#include "export/export_file_names.h"
#include "export/file_set_writer.h"
#include "export/png_encoder.h"
#include "export/qt_skin.h"
#include "export/skin_stretch.h"
#include "export/state_sheet.h"

namespace brontel {
namespace {

Bytes encode(const QImage& image, ImageFormat format, int scale) {
    if (image.isNull()) return {};
    return format == ImageFormat::Png ? encodePng(image, scale) : encodeBmp(image);
}

PerState<QImage> paintCells(const ExportOptions& options, int scale, bool withCaption,
                            const CellPainter& paintCell) {
    PerState<QImage> cells;
    for (ButtonState state : kButtonStates) {
        cells[indexOf(state)] = paintCell({state, scale, options.format, withCaption});
    }
    return cells;
}

QString sheetFileName(ImageFormat format) {
    return QString::fromUtf8(kSheetBaseName) + '.' + extensionOf(format);
}

// Adds the files of one scale; false, with the problem set, when one cannot be made.
bool addScale(const ExportOptions& options, int scale, bool withCaption,
              const CellPainter& paintCell, ExportFiles& result) {
    const PerState<QImage> cells = paintCells(options, scale, withCaption, paintCell);
    if (options.layout != SheetLayout::Files) {
        const QString name = scaledFileName(sheetFileName(options.format), scale);
        result.files.push_back(
            {name, encode(stackCells(cells, options.layout), options.format, scale)});
    } else {
        for (ButtonState state : kButtonStates) {
            const QString name = scaledFileName(stateImageFileName(state, options.format), scale);
            result.files.push_back({name, encode(cells[indexOf(state)], options.format, scale)});
        }
    }
    for (const ExportFile& file : result.files) {
        if (!file.bytes.empty()) continue;
        result.problem = QStringLiteral("out of memory drawing \"%1\"").arg(file.name);
        return false;
    }
    return true;
}

void addSkin(const ExportOptions& options, const ButtonLook& look, const SkinStretch& stretch,
             ExportFiles& result) {
    if (!stretch.stretches) {
        result.notes.append(QStringLiteral("the skin's images hold the caption and fix the "
                                           "button's size: ") +
                            stretch.reasons.join("; "));
    }
    if (options.kit == SkinKit::Qss) {
        const QByteArray sheet = qtStyleSheet(look, stretch, options.format);
        result.files.push_back(
            {QString::fromLatin1(kQtSkinFileName), Bytes(sheet.begin(), sheet.end())});
    }
}

}  // namespace

ExportFiles buildExportFiles(const ExportOptions& options, const ButtonLook& look,
                             const CellPainter& paintCell) {
    ExportFiles result;
    const SkinStretch stretch = skinStretchOf(look, options.kit);
    const bool withCaption = options.kit == SkinKit::None || !stretch.stretches;
    for (int scale : options.scales) {
        if (!addScale(options, scale, withCaption, paintCell, result)) return result;
    }
    if (options.kit != SkinKit::None) addSkin(options, look, stretch, result);
    return result;
}

std::optional<FileSetFailure> writeExportFiles(const QString& folder,
                                               const std::vector<ExportFile>& files) {
    std::vector<OutputFile> set;
    set.reserve(files.size());
    for (const ExportFile& file : files) {
        set.push_back({QFile::encodeName(file.name).toStdString(), file.bytes});
    }
    return writeFileSet(QFile::encodeName(folder).toStdString(), set);
}

}  // namespace brontel
