/*
 * Tests stackCells, which joins equal cell images into one sheet laid out vertically or
 * horizontally, and cellOffset, which gives where cell i sits in that sheet. Sheets of four and of
 * five cells, in an opaque and an alpha format, must come back at the expected size and format
 * with each cell unchanged at its offset. Cells that differ in size or format, a null cell, an
 * empty list or the Files layout all give a null image instead of a sheet.
 */
#include "export/state_sheet.h"

#include <gtest/gtest.h>

namespace brontel {
namespace {

// Cells of one size, each a different colour with one marked pixel, so a cell copied to the
// wrong place or turned around shows.
std::vector<QImage> markedCells(QSize size, QImage::Format format, int count = 4) {
    std::vector<QImage> cells;
    for (int i = 0; i < count; ++i) {
        QImage cell(size, format);
        // Every channel depends on i, so no two cells are alike, alpha included.
        cell.fill(QColor(40 * i, 255 - 30 * i, 10 + i, 255 - 20 * i));
        cell.setPixelColor(size.width() - 1, 0, QColor(1, 2, 3 + i, 200));
        cells.push_back(cell);
    }
    return cells;
}

// The four state cells, and with a focus ring the focus cell fifth.
TEST(StateSheet, EachLayoutHoldsItsCellsUnchangedInOrder) {
    const QSize cell(7, 3);
    // Five cells cover the sheet with the focus cell after the four states.
    for (int count : {4, 5}) {
        for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32}) {
            const std::vector<QImage> cells = markedCells(cell, format, count);
            for (SheetLayout layout : {SheetLayout::Vertical, SheetLayout::Horizontal}) {
                const QImage sheet = stackCells(cells, layout);
                const QSize expected =
                    layout == SheetLayout::Vertical ? QSize(7, 3 * count) : QSize(7 * count, 3);
                ASSERT_EQ(sheet.size(), expected);
                EXPECT_EQ(sheet.format(), format);
                for (std::size_t i = 0; i < cells.size(); ++i) {
                    EXPECT_EQ(sheet.copy(QRect(cellOffset(i, cell, layout), cell)), cells[i]);
                }
            }
        }
    }
    // Disabled is index 3, so with cells 3 high it starts at y = 3 × 3 = 9.
    EXPECT_EQ(cellOffset(indexOf(ButtonState::Disabled), cell, SheetLayout::Vertical),
              QPoint(0, 9));
    // Hot is index 1, so horizontally it starts one cell width, 7, to the right.
    EXPECT_EQ(cellOffset(indexOf(ButtonState::Hot), cell, SheetLayout::Horizontal), QPoint(7, 0));
    // The focus cell, index 4, starts at 4 × 7 = 28.
    EXPECT_EQ(cellOffset(4, cell, SheetLayout::Horizontal), QPoint(28, 0));
}

TEST(StateSheet, CellsThatDoNotFitTogetherGiveNoSheet) {
    std::vector<QImage> cells = markedCells({5, 4}, QImage::Format_ARGB32);
    // The Files layout makes no sheet even from cells that would fit.
    EXPECT_TRUE(stackCells(cells, SheetLayout::Files).isNull());
    EXPECT_TRUE(stackCells({}, SheetLayout::Vertical).isNull());
    std::vector<QImage> otherSize = cells;
    // One cell one row shorter, 5 by 3, is enough to refuse the sheet.
    otherSize[2] = otherSize[2].copy(0, 0, 5, 3);
    EXPECT_TRUE(stackCells(otherSize, SheetLayout::Vertical).isNull());
    std::vector<QImage> otherFormat = cells;
    otherFormat[3] = otherFormat[3].convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(stackCells(otherFormat, SheetLayout::Horizontal).isNull());
    std::vector<QImage> missing = cells;
    missing[1] = QImage();
    EXPECT_TRUE(stackCells(missing, SheetLayout::Vertical).isNull());
}

}  // namespace
}  // namespace brontel
