#include "export/export_pipeline.h"

#include <QFile>

#include "export/bmp_encoder.h"
#include "export/css_skin.h"
#include "export/empty_button.h"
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

// Adds the files of one scale; false, with the problem set, when one cannot be made. A
// button without pixels has empty cells and files at every scale.
bool addScale(const ExportOptions& options, int scale, bool withCaption, const ButtonLook& look,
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
        if (!file.bytes.empty() || hasNoPixels(look)) continue;
        result.problem = QStringLiteral("out of memory drawing \"%1\"").arg(file.name);
        return false;
    }
    return true;
}

// The layout a skin needs: the Qt sheet and stretching web skins name the four state
// images; a fixed web skin cuts its looks out of one sprite sheet, top to bottom unless
// the options ask for side by side. Qt's style sheets find @2x files on dense screens but
// draw them at twice their size, corners and frame and all, so the Qt skin holds its 1x
// images alone, which Qt enlarges smoothly there.
ExportOptions withSkinLayout(const ExportOptions& options, const SkinStretch& stretch) {
    ExportOptions result = options;
    if (options.kit == SkinKit::Qss || (options.kit == SkinKit::Css && stretch.stretches)) {
        result.layout = SheetLayout::Files;
    } else if (options.kit == SkinKit::Css && options.layout == SheetLayout::Files) {
        result.layout = SheetLayout::Vertical;
    }
    if (options.kit == SkinKit::Qss) result.scales = {1};
    return result;
}

// `options` as laid out for the skin, `wanted` as asked.
void addSkin(const ExportOptions& options, const ExportOptions& wanted, const ButtonLook& look,
             const SkinStretch& stretch, ExportFiles& result) {
    if (!stretch.stretches) {
        result.notes.append(QStringLiteral("the skin's images hold the caption and fix the "
                                           "button's size: ") +
                            stretch.reasons.join("; "));
    }
    if (options.kit == SkinKit::Qss && wanted.scales != options.scales) {
        result.notes.append(QStringLiteral(
            "the Qt skin holds its 1x images only: Qt's style sheets would draw @2x images at "
            "twice their size; Qt enlarges the 1x images on dense screens"));
    }
    const auto add = [&](const char* name, const QByteArray& text) {
        result.files.push_back({QString::fromLatin1(name), Bytes(text.begin(), text.end())});
    };
    if (options.kit == SkinKit::Qss) {
        add(kQtSkinFileName, qtStyleSheet(look, stretch, options.format));
    } else {
        add(kCssSkinFileName,
            cssStyleSheet(look, stretch, options.format, options.scales, options.layout));
        add(kCssDemoFileName, cssDemoPage(look));
    }
}

}  // namespace

ExportFiles buildExportFiles(const ExportOptions& options, const ButtonLook& look,
                             const CellPainter& paintCell) {
    ExportFiles result;
    result.problem = emptyButtonRefusal(options, look);
    if (result.problem) return result;
    const SkinStretch stretch = skinStretchOf(look, options.kit);
    const bool withCaption = options.kit == SkinKit::None || !stretch.stretches;
    const ExportOptions laidOut = withSkinLayout(options, stretch);
    for (int scale : laidOut.scales) {
        if (!addScale(laidOut, scale, withCaption, look, paintCell, result)) return result;
    }
    if (options.kit != SkinKit::None) addSkin(laidOut, options, look, stretch, result);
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
