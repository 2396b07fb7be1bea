#include "export/state_sheet.h"

#include <gtest/gtest.h>

namespace brontel {
namespace {

// Four cells of one size, each a different colour with one marked pixel, so a cell copied to
// the wrong place or turned around shows.
PerState<QImage> markedCells(QSize size, QImage::Format format) {
    PerState<QImage> cells;
    for (ButtonState state : kButtonStates) {
        const int i = static_cast<int>(indexOf(state));
        QImage cell(size, format);
        cell.fill(QColor(40 * i, 255 - 30 * i, 10 + i, 255 - 20 * i));
        cell.setPixelColor(size.width() - 1, 0, QColor(1, 2, 3 + i, 200));
        cells[indexOf(state)] = cell;
    }
    return cells;
}

TEST(StateSheet, EachLayoutHoldsTheFourCellsUnchangedInStateOrder) {
    const QSize cell(7, 3);
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32}) {
        const PerState<QImage> cells = markedCells(cell, format);
        for (SheetLayout layout : {SheetLayout::Vertical, SheetLayout::Horizontal}) {
            const QImage sheet = stackCells(cells, layout);
            const QSize expected = layout == SheetLayout::Vertical ? QSize(7, 12) : QSize(28, 3);
            ASSERT_EQ(sheet.size(), expected);
            EXPECT_EQ(sheet.format(), format);
            for (ButtonState state : kButtonStates) {
                const QPoint at = cellOffset(state, cell, layout);
                EXPECT_EQ(sheet.copy(QRect(at, cell)), cells[indexOf(state)]);
            }
        }
    }
    EXPECT_EQ(cellOffset(ButtonState::Disabled, cell, SheetLayout::Vertical), QPoint(0, 9));
    EXPECT_EQ(cellOffset(ButtonState::Hot, cell, SheetLayout::Horizontal), QPoint(7, 0));
}

TEST(StateSheet, CellsThatDoNotFitTogetherGiveNoSheet) {
    PerState<QImage> cells = markedCells({5, 4}, QImage::Format_ARGB32);
    EXPECT_TRUE(stackCells(cells, SheetLayout::Files).isNull());
    PerState<QImage> otherSize = cells;
    otherSize[2] = otherSize[2].copy(0, 0, 5, 3);
    EXPECT_TRUE(stackCells(otherSize, SheetLayout::Vertical).isNull());
    PerState<QImage> otherFormat = cells;
    otherFormat[3] = otherFormat[3].convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(stackCells(otherFormat, SheetLayout::Horizontal).isNull());
    PerState<QImage> missing = cells;
    missing[1] = QImage();
    EXPECT_TRUE(stackCells(missing, SheetLayout::Vertical).isNull());
}

}  // namespace
}  // namespace brontel
