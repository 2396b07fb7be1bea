#pragma once

#include <QImage>
#include <vector>

#include "export/export_options.h"
#include "model/button_state.h"

namespace brontel {

// One image holding the cells in order: the four states normal at the top (or left) to
// disabled, then the focus image when the design has one, each cell's pixels copied
// unchanged, so a stylesheet can cut every look out of it by offset. The cells must share
// one size and format. A null image when they do not, there are none, a cell is null, the
// layout is Files, or the memory cannot be had.
QImage stackCells(const std::vector<QImage>& cells, SheetLayout layout);

// Where the cell at `index` (a state's index, or 4 for the focus image) starts in a sheet
// of cells of `cellSize`.
QPoint cellOffset(std::size_t index, QSize cellSize, SheetLayout layout);

}  // namespace brontel
