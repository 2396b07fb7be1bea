/*
 * Builds one sheet image from cells of one size and format by copying each cell's raw scanlines
 * into place. stackCells checks the cells with cellsMatch, sizes the sheet in 64 bits, then copies
 * each cell with copyCell to the position cellOffset gives, so cellOffset is also where a
 * stylesheet finds that cell.
 */
#include "export/state_sheet.h"

#include <climits>
#include <cstring>

namespace brontel {
namespace {

bool cellsMatch(const std::vector<QImage>& cells) {
    if (cells.empty()) return false;
    for (const QImage& cell : cells) {
        // Each cell is compared with the first, and a null first cell fails on its own isNull
        // check.
        if (cell.isNull() || cell.size() != cells[0].size() || cell.format() != cells[0].format()) {
            return false;
        }
    }
    return true;
}

void copyCell(const QImage& cell, QPoint offset, QImage& sheet) {
    // Only the pixel bytes, never the line padding; depth / 8 is exact because stackCells refuses
    // depths that are not a multiple of 8, so a 10-pixel cell at depth 32 copies 40 bytes.
    const qsizetype rowBytes = qsizetype{cell.width()} * (cell.depth() / 8);
    const qsizetype columnBytes = qsizetype{offset.x()} * (cell.depth() / 8);
    for (int y = 0; y < cell.height(); ++y) {
        std::memcpy(sheet.scanLine(offset.y() + y) + columnBytes, cell.constScanLine(y),
                    static_cast<std::size_t>(rowBytes));
    }
}

}  // namespace

QPoint cellOffset(std::size_t index, QSize cellSize, SheetLayout layout) {
    const int at = static_cast<int>(index);
    if (layout == SheetLayout::Horizontal) return {at * cellSize.width(), 0};
    return {0, at * cellSize.height()};
}

QImage stackCells(const std::vector<QImage>& cells, SheetLayout layout) {
    if (layout == SheetLayout::Files || !cellsMatch(cells) || cells[0].depth() % 8 != 0) {
        return {};
    }
    const QSize cell = cells[0].size();
    const auto count = static_cast<qint64>(cells.size());
    const bool sideBySide = layout == SheetLayout::Horizontal;
    // Three 40x20 cells give 120x20 side by side or 40x60 stacked; the 64-bit product is checked
    // against INT_MAX before QImage takes it.
    const qint64 width = cell.width() * (sideBySide ? count : 1);
    const qint64 height = cell.height() * (sideBySide ? 1 : count);
    if (width > INT_MAX || height > INT_MAX) return {};
    QImage sheet(static_cast<int>(width), static_cast<int>(height), cells[0].format());
    // A null sheet here means the memory could not be had.
    if (sheet.isNull()) return {};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        copyCell(cells[i], cellOffset(i, cell, layout), sheet);
    }
    return sheet;
}

}  // namespace brontel
