/*
 * Captures the board's cells as images. captureCell composes one state's face over its canvas.
 * captureStateImages stores all four cells as BMP bytes in the shared settings, and
 * captureFocusImage draws the ring over the normal cell. runPreviewCommand re-applies the size
 * fields and flushes events before capturing.
 */
#include "ui/handlers/preview_command.h"

#include <QCoreApplication>

#include "export/bmp_encoder.h"
#include "export/cell_composite.h"
#include "export/focus_ring_layer.h"
#include "ui/dialogs/preview_export_dialog.h"
#include "ui/handlers/shared_settings_handlers.h"
#include "ui/widgets/face_widget.h"
#include "ui/window/face_board.h"

namespace brontel {

QImage captureCell(const FaceBoard& board, ButtonState state) {
    const FaceWidget& face = board.face(state);
    const FaceWidget& canvas = board.canvas(state);
    // A face never clipped covers its whole cell: no canvas pixel can show.
    if (!face.hasRoundedRegion()) return face.grabFace();
    return composeCell(face.grabFace(), canvas.grabFace(), face.roundedRegion());
}

void captureStateImages(const FaceBoard& board, SharedSettings& shared) {
    for (ButtonState state : kButtonStates) {
        Bytes image = encodeBmp(captureCell(board, state));
        shared.stateImages[indexOf(state)] = std::move(image);
    }
}

Bytes captureFocusImage(const FaceBoard& board, const std::optional<FocusRing>& ring) {
    if (!ring) return {};
    QImage cell = captureCell(board, ButtonState::Normal);
    const FaceWidget& face = board.face(ButtonState::Normal);
    // Without a rounded region, the ring follows the face's full rectangle, given as a region with
    // corner diameter 0.
    drawFocusRing(cell, *ring,
                  face.roundedRegion().value_or(RoundedRegion(face.width(), face.height(), 0)));
    return encodeBmp(cell);
}

void runPreviewCommand(const SharedGroup& group, const FaceBoard& board, SharedSettings& shared,
                       QWidget* window, const QList<QAction*>& exportCommands,
                       const std::optional<FocusRing>& ring) {
    onHeightChanged(group, board, shared);
    onWidthChanged(group, board, shared);
    // Lets the pending resizes run before grabbing.
    QCoreApplication::processEvents();
    captureStateImages(board, shared);
    PreviewExportDialog::open(shared, window, exportCommands, captureFocusImage(board, ring));
}

}  // namespace brontel
