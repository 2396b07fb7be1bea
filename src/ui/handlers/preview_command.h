#pragma once

#include <QImage>
#include <QList>
#include <optional>

#include "model/button_state.h"
#include "model/focus_ring.h"
#include "model/shared_settings.h"

class QAction;
class QWidget;

namespace brontel {

class FaceBoard;
struct SharedGroup;

// The cell of one state exactly as the board shows it: the face, painted at its whole outer
// size, where its region covers it, and the canvas beneath everywhere else. A null image when
// the cell has no pixels.
QImage captureCell(const FaceBoard& board, ButtonState state);

// The four cells as BMP files, in state order, taken one after another without letting any
// event run in between, so that all four show the same moment. Each stored image is replaced
// only once its successor exists; a cell without pixels stores the empty array.
void captureStateImages(const FaceBoard& board, SharedSettings& shared);

// The normal cell with the focus ring over it, as a BMP file, as "导出为…" writes the focus
// image; empty without a ring.
Bytes captureFocusImage(const FaceBoard& board, const std::optional<FocusRing>& ring);

// "预览导出" clicked: re-applies the height and then the width field, lets the board repaint at
// its final size, captures the four cells into stateImages (and the focus image, for the
// design's ring) and opens the preview-and-export dialog over `window`, offering the export
// commands, returning once the user has closed it.
void runPreviewCommand(const SharedGroup& group, const FaceBoard& board, SharedSettings& shared,
                       QWidget* window, const QList<QAction*>& exportCommands,
                       const std::optional<FocusRing>& ring);

}  // namespace brontel
