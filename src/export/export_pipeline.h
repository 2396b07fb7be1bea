#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "export/button_look.h"
#include "export/export_note.h"
#include "export/export_options.h"
#include "export/export_problem.h"
#include "files/file_set_writer.h"
#include "model/button_state.h"
#include "model/bytes.h"

namespace brontel {

// One cell an export needs: the state, drawn at `scale` times the design's size, for the
// format (over its canvas for BMP, transparent corners for PNG), with or without the caption;
// when `focused`, the state's cell with the design's focus ring over it (the focus image is
// the normal state's).
struct CellRequest {
    ButtonState state = ButtonState::Normal;
    int scale = 1;
    ImageFormat format = ImageFormat::Bmp;
    bool withCaption = true;
    bool focused = false;
};

// Draws a requested cell; a null image when its memory cannot be had. Each program draws its
// cells its own way (the window from its faces, brontel-render from a design file), and the
// export turns them into files the same way for both. An export with threads calls it from
// several threads at once.
using CellPainter = std::function<QImage(const CellRequest&)>;

// Whether one export paints and encodes each of its images on a thread of its own, or all
// on the calling thread, as a batch that already draws its rows on threads does.
enum class ExportThreads { PerImage, Caller };

// One file of an export, named inside the output folder.
struct ExportFile {
    QString name;
    Bytes bytes;
};

// The files of one export, all in memory so they can be written as one set, or the reason
// they cannot be made.
struct ExportFiles {
    std::vector<ExportFile> files;
    std::optional<ExportProblem> problem;  // names the image that could not be drawn or encoded
    std::vector<ExportNote> notes;         // what the user should know of a skin, such as why it
                                           // keeps the design's size
};

// Every cell an export with these options paints, scale by scale in sheet order (the four
// states, then the focus image of a button with a ring).
std::vector<CellRequest> cellRequestsOf(const ExportOptions& options, const ButtonLook& look);

// Draws and encodes every file the options ask for: for each scale, the four state images
// and, for a button with a focus ring, the focus image (or one sheet of them all), named with
// the "@<scale>x" suffix above 1, and the skin's style sheet when one is asked for; the
// Android and Qt Quick kits have their nine-patch images in place of those images. A skin that
// stretches gets its images without the caption. A button without pixels gets empty BMP
// files, or the reason it cannot be exported.
ExportFiles buildExportFiles(const ExportOptions& options, const ButtonLook& look,
                             const CellPainter& paintCell,
                             ExportThreads threads = ExportThreads::PerImage);

// What the user should know of the skin the options ask for before exporting the button,
// the notes buildExportFiles gives: why a skin keeps the design's size, why the Qt skin
// keeps its 1x images.
std::vector<ExportNote> exportNotesOf(const ExportOptions& options, const ButtonLook& look);

// The files as the set writer takes them, each named in the system's encoding.
std::vector<OutputFile> outputFilesOf(const std::vector<ExportFile>& files);

// Writes the files into the existing `folder` as one set, all or none, waiting for another
// run's lock as `wait` allows. A failure names the file (or the folder) and the system's
// reason; see writeFileSet.
std::optional<FileSetFailure> writeExportFiles(const QString& folder,
                                               const std::vector<ExportFile>& files,
                                               const LockWait& wait = {});

}  // namespace brontel
