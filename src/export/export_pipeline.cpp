#include "export/export_pipeline.h"

#include <QFile>
#include <QThreadPool>
#include <future>
#include <memory>
#include <span>

#include "export/bmp_encoder.h"
#include "export/css_skin.h"
#include "export/empty_button.h"
#include "export/export_file_names.h"
#include "export/png_encoder.h"
#include "export/qt_skin.h"
#include "export/skin_stretch.h"
#include "export/state_sheet.h"
#include "files/file_set_writer.h"

namespace brontel {
namespace {

Bytes encode(const QImage& image, ImageFormat format, int scale) {
    if (image.isNull()) return {};
    return format == ImageFormat::Png ? encodePng(image, scale) : encodeBmp(image);
}

QString sheetFileName(ImageFormat format) {
    return QString::fromUtf8(kSheetBaseName) + '.' + extensionOf(format);
}

// The work, begun on one of the program's pooled threads when the export has threads,
// else done when its result is asked for. Pooled threads are reused from one export to the
// next, and so is the memory they drew and encoded in.
template <typename Work>
auto started(const Work& work, ExportThreads threads) {
    using Result = decltype(work());
    if (threads == ExportThreads::Caller) return std::async(std::launch::deferred, work);
    auto task = std::make_shared<std::packaged_task<Result()>>(work);
    std::future<Result> result = task->get_future();
    QThreadPool::globalInstance()->start([task] { (*task)(); });
    return result;
}

// The cells one scale needs, in sheet order: the four states, then the normal face with its
// focus ring when the button has one.
std::vector<CellRequest> scaleRequests(const ExportOptions& options, int scale, bool withCaption,
                                       const ButtonLook& look) {
    std::vector<CellRequest> requests;
    requests.reserve(kButtonStates.size() + 1);
    for (ButtonState state : kButtonStates) {
        requests.push_back({state, scale, options.format, withCaption});
    }
    if (look.focusRing) {
        requests.push_back({ButtonState::Normal, scale, options.format, withCaption, true});
    }
    return requests;
}

// The cells of every scale of `options`, as laid out for the skin, scale by scale.
std::vector<CellRequest> requestsOf(const ExportOptions& options, bool withCaption,
                                    const ButtonLook& look) {
    std::vector<CellRequest> requests;
    for (const int scale : options.scales) {
        const std::vector<CellRequest> ofScale = scaleRequests(options, scale, withCaption, look);
        requests.insert(requests.end(), ofScale.begin(), ofScale.end());
    }
    return requests;
}

QString cellFileName(const CellRequest& request) {
    return request.focused ? focusImageFileName(request.format)
                           : stateImageFileName(request.state, request.format);
}

// The requested cells in their order, each painted on a thread of its own when the export
// has threads: a cell's painting shares nothing with another's.
std::vector<QImage> paintAllCells(const std::vector<CellRequest>& requests,
                                  const CellPainter& paintCell, ExportThreads threads) {
    std::vector<std::future<QImage>> painting;
    painting.reserve(requests.size());
    for (const CellRequest& request : requests) {
        painting.push_back(started([&paintCell, request] { return paintCell(request); }, threads));
    }
    // Every cell is done before any result is taken, so none is still painting through
    // `paintCell` should taking one throw.
    for (std::future<QImage>& cell : painting) cell.wait();
    std::vector<QImage> cells;
    cells.reserve(requests.size());
    for (std::future<QImage>& cell : painting) cells.push_back(cell.get());
    return cells;
}

// Which image could not be drawn, named by its look and its file: a cell the painter could
// not draw (memory ran out, or its caption's font could not be loaded) is never written.
std::optional<ExportProblem> firstCellNotDrawn(const ExportOptions& options,
                                               const std::vector<CellRequest>& requests,
                                               const std::vector<QImage>& cells,
                                               const ButtonLook& look) {
    if (hasNoPixels(look)) return std::nullopt;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const CellRequest& request = requests[i];
        if (!cells[i].isNull()) continue;
        const QString file = options.layout == SheetLayout::Files ? cellFileName(request)
                                                                  : sheetFileName(options.format);
        ExportProblem problem{ExportProblem::Code::CellNotDrawn, false, request.state,
                              scaledFileName(file, request.scale)};
        problem.focused = request.focused;
        return problem;
    }
    return std::nullopt;
}

// A file still to be encoded, on a thread of its own.
struct PendingFile {
    QString name;
    std::future<Bytes> bytes;
};

// Begins encoding the files of one scale: a file per cell, or one sheet of them.
void encodeScale(const ExportOptions& options, std::span<const CellRequest> requests,
                 std::span<const QImage> cells, ExportThreads threads,
                 std::vector<PendingFile>& pending) {
    const int scale = requests.front().scale;
    const auto add = [&](QString name, const QImage& image) {
        const ImageFormat format = options.format;
        pending.push_back(
            {std::move(name), started([=] { return encode(image, format, scale); }, threads)});
    };
    if (options.layout != SheetLayout::Files) {
        add(scaledFileName(sheetFileName(options.format), scale),
            stackCells({cells.begin(), cells.end()}, options.layout));
        return;
    }
    for (std::size_t i = 0; i < requests.size(); ++i) {
        add(scaledFileName(cellFileName(requests[i]), scale), cells[i]);
    }
}

// Paints and encodes the images of every scale; false, with the problem set, when one
// cannot be made. A button without pixels has empty cells and files at every scale. Encoding is
// most of an export's work, and the images of one export share nothing, so with threads each is
// encoded on its own.
bool addImages(const ExportOptions& options, bool withCaption, const ButtonLook& look,
               const CellPainter& paintCell, ExportThreads threads, ExportFiles& result) {
    const std::vector<CellRequest> requests = requestsOf(options, withCaption, look);
    const std::vector<QImage> cells = paintAllCells(requests, paintCell, threads);
    if (const auto failed = firstCellNotDrawn(options, requests, cells, look)) {
        result.problem = *failed;
        return false;
    }
    std::vector<PendingFile> pending;
    const std::size_t perScale = requests.size() / options.scales.size();
    for (std::size_t first = 0; first < requests.size(); first += perScale) {
        encodeScale(options, std::span(requests).subspan(first, perScale),
                    std::span(cells).subspan(first, perScale), threads, pending);
    }
    for (PendingFile& file : pending) result.files.push_back({file.name, file.bytes.get()});
    for (const ExportFile& file : result.files) {
        if (!file.bytes.empty() || hasNoPixels(look)) continue;
        result.problem =
            ExportProblem{ExportProblem::Code::OutOfMemory, false, ButtonState::Normal, file.name};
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
    if (!look.focusRing) {
        result.notes.append(QStringLiteral(
            "the design has no focus ring: the skin leaves the toolkit's own focus mark"));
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

std::vector<CellRequest> cellRequestsOf(const ExportOptions& options, const ButtonLook& look) {
    const SkinStretch stretch = skinStretchOf(look, options.kit);
    const bool withCaption = options.kit == SkinKit::None || !stretch.stretches;
    return requestsOf(withSkinLayout(options, stretch), withCaption, look);
}

ExportFiles buildExportFiles(const ExportOptions& options, const ButtonLook& look,
                             const CellPainter& paintCell, ExportThreads threads) {
    ExportFiles result;
    result.problem = emptyButtonRefusal(options, look);
    if (result.problem) return result;
    const SkinStretch stretch = skinStretchOf(look, options.kit);
    const bool withCaption = options.kit == SkinKit::None || !stretch.stretches;
    const ExportOptions laidOut = withSkinLayout(options, stretch);
    if (!addImages(laidOut, withCaption, look, paintCell, threads, result)) return result;
    if (options.kit != SkinKit::None) addSkin(laidOut, options, look, stretch, result);
    return result;
}

std::vector<OutputFile> outputFilesOf(const std::vector<ExportFile>& files) {
    std::vector<OutputFile> set;
    set.reserve(files.size());
    for (const ExportFile& file : files) {
        set.push_back({QFile::encodeName(file.name).toStdString(), file.bytes});
    }
    return set;
}

std::optional<FileSetFailure> writeExportFiles(const QString& folder,
                                               const std::vector<ExportFile>& files,
                                               const LockWait& wait) {
    return writeFileSet(QFile::encodeName(folder).toStdString(), outputFilesOf(files), wait);
}

}  // namespace brontel
