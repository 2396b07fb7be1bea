#include "export/export_pipeline.h"

#include <QFile>
#include <QThreadPool>
#include <future>
#include <memory>

#include "export/android_kit.h"
#include "export/bmp_encoder.h"
#include "export/css_skin.h"
#include "export/empty_button.h"
#include "export/export_file_names.h"
#include "export/gtk_skin.h"
#include "export/nine_patch.h"
#include "export/png_encoder.h"
#include "export/qt_skin.h"
#include "export/qtquick_kit.h"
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
std::vector<CellRequest> cellRequests(const ExportOptions& options, int scale, bool withCaption,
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
std::vector<std::vector<CellRequest>> requestsOf(const ExportOptions& options, bool withCaption,
                                                 const ButtonLook& look) {
    std::vector<std::vector<CellRequest>> requests;
    for (int scale : options.scales) {
        requests.push_back(cellRequests(options, scale, withCaption, look));
    }
    return requests;
}

QString cellFileName(const CellRequest& request) {
    const QString name = request.focused ? focusImageFileName(request.format)
                                         : stateImageFileName(request.state, request.format);
    return scaledFileName(name, request.scale);
}

// The cells of every scale, each painted on a thread of its own when the export has threads:
// a cell's painting shares nothing with another's.
std::vector<std::vector<QImage>> paintCells(const std::vector<std::vector<CellRequest>>& requests,
                                            const CellPainter& paintCell, ExportThreads threads) {
    std::vector<std::vector<std::future<QImage>>> painting(requests.size());
    for (std::size_t i = 0; i < requests.size(); ++i) {
        for (const CellRequest& request : requests[i]) {
            painting[i].push_back(
                started([&paintCell, request] { return paintCell(request); }, threads));
        }
    }
    // Every cell is done before any result is taken, so none is still painting through
    // `paintCell` should taking one throw.
    for (auto& scale : painting) {
        for (std::future<QImage>& cell : scale) cell.wait();
    }
    std::vector<std::vector<QImage>> cells(requests.size());
    for (std::size_t i = 0; i < requests.size(); ++i) {
        for (std::future<QImage>& cell : painting[i]) cells[i].push_back(cell.get());
    }
    return cells;
}

// A file still to be encoded, on a thread of its own.
struct PendingFile {
    QString name;
    std::future<Bytes> bytes;
};

// What one export makes of its cells: the options as laid out for the skin, and the
// skin's stretch rule, which the nine-patch guides follow.
struct ExportPlan {
    ExportOptions options;
    const ButtonLook& look;
    SkinStretch stretch;
};

QString ninePatchFileName(SkinKit kit, const CellRequest& request) {
    if (kit == SkinKit::Android) {
        return request.focused ? androidFocusImageFileName(request.scale)
                               : androidImageFileName(request.state, request.scale);
    }
    return request.focused ? imagineFocusImageFileName(request.scale)
                           : imagineImageFileName(request.state, request.scale);
}

// The file a cell goes into.
QString fileOfCell(const ExportOptions& options, const CellRequest& request) {
    if (drawsNinePatches(options.kit)) return ninePatchFileName(options.kit, request);
    if (options.layout == SheetLayout::Files) return cellFileName(request);
    return scaledFileName(sheetFileName(options.format), request.scale);
}

// Which image could not be drawn, named by its look and its file: a cell the painter could
// not draw (memory ran out, or its caption's font could not be loaded) is never written.
std::optional<ExportProblem> firstCellNotDrawn(
    const ExportPlan& plan, const std::vector<std::vector<CellRequest>>& requests,
    const std::vector<std::vector<QImage>>& cells) {
    if (hasNoPixels(plan.look)) return std::nullopt;
    for (std::size_t scale = 0; scale < requests.size(); ++scale) {
        for (std::size_t i = 0; i < requests[scale].size(); ++i) {
            const CellRequest& request = requests[scale][i];
            if (!cells[scale][i].isNull()) continue;
            ExportProblem problem{ExportProblem::Code::CellNotDrawn, false, request.state,
                                  fileOfCell(plan.options, request)};
            problem.focused = request.focused;
            return problem;
        }
    }
    return std::nullopt;
}

// Begins making the files of one scale: a file per cell, one sheet of them, or the kit's
// nine-patch images, with the Imagine style's checked image beside them. The image of a
// file is made on the thread that encodes it.
void encodeScale(const ExportPlan& plan, const std::vector<CellRequest>& requests,
                 const std::vector<QImage>& cells, ExportThreads threads,
                 std::vector<PendingFile>& pending) {
    const int scale = requests.front().scale;
    const ImageFormat format = plan.options.format;
    const auto add = [&](QString name, auto makeBytes) {
        pending.push_back({std::move(name), started(makeBytes, threads)});
    };
    const SkinKit kit = plan.options.kit;
    const auto addNinePatch = [&](const QString& name, const QImage& cell, ButtonState state) {
        const NinePatchGuides guides = ninePatchGuidesOf(plan.look, plan.stretch, state, scale);
        add(name, [=] { return encodeNinePatch(cell, guides, scale); });
    };
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const QImage& cell = cells[i];
        if (drawsNinePatches(kit)) {
            addNinePatch(ninePatchFileName(kit, requests[i]), cell, requests[i].state);
        } else if (plan.options.layout == SheetLayout::Files) {
            add(cellFileName(requests[i]), [=] { return encode(cell, format, scale); });
        }
    }
    if (kit == SkinKit::QtQuick) {
        const ButtonState checked = stateOf(plan.look.checkedLook);
        addNinePatch(imagineCheckedImageFileName(scale), cells[indexOf(checked)], checked);
    }
    if (plan.options.layout != SheetLayout::Files) {
        const SheetLayout layout = plan.options.layout;
        add(scaledFileName(sheetFileName(format), scale),
            [=] { return encode(stackCells(cells, layout), format, scale); });
    }
}

// Encodes the images of every scale; false, with the problem set, when one cannot be made.
// A button without pixels has empty cells and files at every scale. Encoding is most of an
// export's work, and the images of one export share nothing, so with threads each is
// encoded on its own.
bool addImages(const ExportPlan& plan, const std::vector<std::vector<CellRequest>>& requests,
               const std::vector<std::vector<QImage>>& cells, ExportThreads threads,
               ExportFiles& result) {
    std::vector<PendingFile> pending;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        encodeScale(plan, requests[i], cells[i], threads, pending);
    }
    for (PendingFile& file : pending) result.files.push_back({file.name, file.bytes.get()});
    for (const ExportFile& file : result.files) {
        if (!file.bytes.empty() || hasNoPixels(plan.look)) continue;
        result.problem =
            ExportProblem{ExportProblem::Code::OutOfMemory, false, ButtonState::Normal, file.name};
        return false;
    }
    return true;
}

// The layout a skin needs: the web skin cuts a fixed button's looks out of one sprite sheet,
// top to bottom unless the options ask for side by side, and every other look has a file of
// its own. Qt's style sheets find @2x files on dense screens but draw them at twice their
// size, corners and frame and all, so the Qt skin holds its 1x images alone, which Qt
// enlarges smoothly there. Nine-patch images are PNG files with transparent corners.
ExportOptions withSkinLayout(const ExportOptions& options, const SkinStretch& stretch) {
    ExportOptions result = options;
    if (options.kit == SkinKit::Css && !stretch.stretches) {
        if (options.layout == SheetLayout::Files) result.layout = SheetLayout::Vertical;
    } else if (options.kit != SkinKit::None) {
        result.layout = SheetLayout::Files;
    }
    if (options.kit == SkinKit::Qss) result.scales = {1};
    if (drawsNinePatches(options.kit)) result.format = ImageFormat::Png;
    return result;
}

std::vector<ExportNote> notesOf(const ExportOptions& laidOut, const ExportOptions& wanted,
                                const ButtonLook& look, const SkinStretch& stretch) {
    std::vector<ExportNote> notes;
    if (wanted.kit == SkinKit::None) return notes;
    if (!stretch.stretches) notes.push_back({ExportNote::Kind::FixedSize, stretch.reasons});
    if (!look.focusRing) notes.push_back({ExportNote::Kind::NoFocusRing, {}});
    if (wanted.kit == SkinKit::Qss && wanted.scales != laidOut.scales) {
        notes.push_back({ExportNote::Kind::QtSkinOneScale, {}});
    }
    return notes;
}

QByteArray skinText(const ExportPlan& plan, const std::vector<std::vector<QImage>>& cells) {
    const ExportOptions& options = plan.options;
    switch (options.kit) {
        case SkinKit::Qss:
            return qtStyleSheet(plan.look, plan.stretch, options.format);
        case SkinKit::Css:
            return cssStyleSheet(plan.look, plan.stretch, options.format, options.scales,
                                 options.layout);
        case SkinKit::Gtk:
            return gtkStyleSheet(plan.look, plan.stretch, options.format, options.scales, cells);
        case SkinKit::Android:
            return androidSelector(plan.look, plan.stretch);
        case SkinKit::QtQuick:
            return imagineDemo(plan.look, plan.stretch);
        case SkinKit::None:
            break;
    }
    return {};
}

const char* skinFileName(SkinKit kit) {
    switch (kit) {
        case SkinKit::Qss:
            return kQtSkinFileName;
        case SkinKit::Css:
            return kCssSkinFileName;
        case SkinKit::Gtk:
            return kGtkSkinFileName;
        case SkinKit::Android:
            return kAndroidSelectorFileName;
        case SkinKit::QtQuick:
            return kImagineDemoFileName;
        case SkinKit::None:
            break;
    }
    return "";
}

// The skin's text files, after its images; `cells` are those of the images, scale by scale.
void addSkin(const ExportPlan& plan, const std::vector<std::vector<QImage>>& cells,
             ExportFiles& result) {
    const auto add = [&](const char* name, const QByteArray& text) {
        result.files.push_back({QString::fromUtf8(name), Bytes(text.begin(), text.end())});
    };
    add(skinFileName(plan.options.kit), skinText(plan, cells));
    if (plan.options.kit == SkinKit::Css) add(kCssDemoFileName, cssDemoPage(plan.look));
}

}  // namespace

std::vector<CellRequest> cellRequestsOf(const ExportOptions& options, const ButtonLook& look) {
    const SkinStretch stretch = skinStretchOf(look, options.kit);
    const bool withCaption = options.kit == SkinKit::None || !stretch.stretches;
    std::vector<CellRequest> all;
    for (const auto& ofScale : requestsOf(withSkinLayout(options, stretch), withCaption, look))
        all.insert(all.end(), ofScale.begin(), ofScale.end());
    return all;
}

ExportFiles buildExportFiles(const ExportOptions& options, const ButtonLook& look,
                             const CellPainter& paintCell, ExportThreads threads) {
    ExportFiles result;
    result.problem = emptyButtonRefusal(options, look);
    if (result.problem) return result;
    const SkinStretch stretch = skinStretchOf(look, options.kit);
    const ExportPlan plan{withSkinLayout(options, stretch), look, stretch};
    result.notes = notesOf(plan.options, options, look, stretch);
    const bool withCaption = options.kit == SkinKit::None || !stretch.stretches;
    const auto requests = requestsOf(plan.options, withCaption, look);
    const std::vector<std::vector<QImage>> cells = paintCells(requests, paintCell, threads);
    if (const auto failed = firstCellNotDrawn(plan, requests, cells)) {
        result.problem = *failed;
        return result;
    }
    if (!addImages(plan, requests, cells, threads, result)) return result;
    if (options.kit != SkinKit::None) addSkin(plan, cells, result);
    return result;
}

std::vector<ExportNote> exportNotesOf(const ExportOptions& options, const ButtonLook& look) {
    const SkinStretch stretch = skinStretchOf(look, options.kit);
    return notesOf(withSkinLayout(options, stretch), options, look, stretch);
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
