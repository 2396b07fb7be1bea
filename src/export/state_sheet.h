#pragma once

#include <QImage>

#include "export/export_options.h"
#include "model/button_state.h"

namespace brontel {

// One image holding the four cells in state order: normal at the top (or left), disabled at
// the bottom (or right), each cell's pixels copied unchanged, so a stylesheet can cut every
// state out of it by offset. The cells must share one size and format. A null image when
// they do not, a cell is null, the layout is Files, or the memory cannot be had.
QImage stackCells(const PerState<QImage>& cells, SheetLayout layout);

// Where the cell of `state` starts in a sheet of cells of `cellSize`.
QPoint cellOffset(ButtonState state, QSize cellSize, SheetLayout layout);

}  // namespace brontel
