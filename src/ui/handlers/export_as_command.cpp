/*
 * Runs the export-as flow. It builds a design from the board, the window's focus ring and its
 * checked look, then shows the export dialog. Once the dialog is accepted, it stores the options
 * and folder in the window, draws every requested cell through the export pipeline and writes the
 * files. The first overload takes the desktop and the dialog answer from its caller; the second
 * supplies the system desktop and a modal exec. writeFiles reports a pipeline problem before any
 * folder is made, and reports a write failure by file name.
 */
#include "ui/handlers/export_as_command.h"

#include <QDir>
#include <QFile>

#include "design/state_images.h"
#include "export/export_pipeline.h"
#include "ui/dialogs/export_as_dialog.h"
#include "ui/handlers/accessibility_command.h"
#include "ui/platform/export_desktop.h"
#include "ui/platform/state_image_files.h"
#include "ui/texts/problem_texts.h"
#include "ui/widgets/face_widget.h"
#include "ui/window/face_board.h"
#include "ui/window/main_window.h"
#include "ui/window/window_design.h"

namespace brontel {
namespace {

const QString kOpenFolderQuestion = QStringLiteral("是否打开目录？");
const QString kQuestionTitle = QStringLiteral("提示");

// Writes the files, or tells the user which were not written and why; true once written.
bool writeFiles(const QString& folder, const ExportFiles& made, ExportDesktop& desktop) {
    if (made.problem) {
        desktop.warn(problem_texts::exportNotMade(*made.problem), kQuestionTitle);
        return false;
    }
    QDir().mkpath(folder);
    const auto failure = writeExportFiles(folder, made.files);
    if (!failure) return true;
    std::vector<std::string> names;
    for (const ExportFile& file : made.files) {
        // The names follow the order of made.files, encoded for the file system, so each failure
        // can be matched to its file.
        names.push_back(QFile::encodeName(file.name).toStdString());
    }
    desktop.warn(imageWriteFailureMessage(imageWriteFailures(*failure, names)), kQuestionTitle);
    return false;
}

}  // namespace

void runExportAsCommand(MainWindow& window, const SharedSettings& shared, ExportDesktop& desktop,
                        const ExportAsAnswer& answer, QWidget* parent) {
    const FaceBoard& board = window.board();
    Design design = boardDesign(board, shared);
    design.focusRing = window.focusRing();
    design.checkedLook = window.checkedLook();
    // The first export in a session starts in the desktop's output folder. Later exports start
    // where the last one went, because setExportFolder below stores the chosen folder.
    const QString startFolder =
        window.exportFolder().isEmpty() ? desktop.outputDir() : window.exportFolder();
    ExportAsDialog dialog(startFolder, window.exportOptions().value_or(ExportOptions{}),
                          buttonLookOf(design), parent);
    dialog.showWarning(belowAAWarning(checkWindowDesign(window, shared)));
    // A cancelled dialog leaves the window unchanged, since options and folder are stored only
    // after this point.
    if (!answer(dialog)) return;
    window.chooseExportOptions(dialog.options());
    const QString folder = dialog.folder();
    window.setExportFolder(folder);
    // The theme is read from the normal face's palette and is used both for holding the pictures
    // and for drawing every cell.
    const DesktopTheme theme = DesktopTheme::fromPalette(board.face(ButtonState::Normal).palette());
    // pictures stays in scope until the function ends, so it covers every drawCell call made by
    // buildExportFiles.
    const auto pictures =
        holdDesignPictures(design, cellRequestsOf(dialog.options(), buttonLookOf(design)), theme);
    const ExportFiles made = buildExportFiles(
        dialog.options(), buttonLookOf(design),
        [&](const CellRequest& request) { return drawCell(design, request, theme); });
    // The files are written as one set, all or none: a folder is offered only with them.
    if (!writeFiles(folder, made, desktop)) return;
    if (desktop.askYesNo(kOpenFolderQuestion, kQuestionTitle)) desktop.openFolder(folder);
}

void runExportAsCommand(MainWindow& window, const SharedSettings& shared, QWidget* parent) {
    // Here the dialog is answered by running it modally; only Accepted lets the export go on.
    SystemExportDesktop desktop;
    runExportAsCommand(
        window, shared, desktop,
        [](ExportAsDialog& dialog) { return dialog.exec() == QDialog::Accepted; }, parent);
}

}  // namespace brontel
