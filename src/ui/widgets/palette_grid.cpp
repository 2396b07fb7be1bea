/*
 * Shows the fixed palette from colours() as five rows of eight swatches and keeps one marked
 * index, which mouse moves, arrow keys and markColour() all change through setMarked(). A
 * left-button release over a swatch emits colourChosen() with its colour. Enter, Return or Space
 * does the same for the marked swatch. Keys the grid does not use are ignored so that they reach
 * the parent widget; these include Up from the top row and Down from the bottom row. Each paint
 * draws every swatch and then draws the mark over the marked one.
 */
#include "ui/widgets/palette_grid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "ui/widgets/focus_ring.h"

namespace brontel {

namespace {

// Swatches per row: index i sits in column i % 8 and row i / 8, which is how swatchRect(),
// stepped() and sizeHint() all place it.
constexpr int kColumns = 8;
constexpr int kSwatch = 16;  // outer size of one swatch
// Each step along a row or down a column is kSwatch + kGap = 19 pixels.
constexpr int kGap = 3;
constexpr int kMargin = 4;

// Uses only the red, green and blue channels, so the result is always opaque.
QColor toQColor(Colour c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

}  // namespace

PaletteGrid::PaletteGrid(QWidget* parent) : QWidget(parent) {
    // Without tracking, mouseMoveEvent would arrive only while a button is held, and the mark
    // would not follow the bare pointer.
    setMouseTracking(true);
    // Lets the grid take focus by Tab or by click, so keyPressEvent can receive the arrow and
    // choosing keys.
    setFocusPolicy(Qt::StrongFocus);
}

// A colour not in the palette marks index 0 rather than -1, so the arrow keys and Enter still have
// a swatch to start from. For example, rgb(255, 0, 0) marks 8.
void PaletteGrid::markColour(Colour colour) {
    const std::vector<Colour>& all = colours();
    const auto found = std::find(all.begin(), all.end(), colour);
    setMarked(found == all.end() ? 0 : static_cast<int>(found - all.begin()));
}

// The function-local static is built on the first call and then shared by every grid; its order is
// the reading order that the indices follow.
const std::vector<Colour>& PaletteGrid::colours() {
    // Greys, then strong, light and dark rows of the common hues.
    static const std::vector<Colour> palette{
        rgb(0, 0, 0),       rgb(64, 64, 64),    rgb(128, 128, 128), rgb(160, 160, 160),
        rgb(192, 192, 192), rgb(224, 224, 224), rgb(240, 240, 240), rgb(255, 255, 255),
        rgb(255, 0, 0),     rgb(255, 128, 0),   rgb(255, 255, 0),   rgb(0, 255, 0),
        rgb(0, 255, 255),   rgb(0, 0, 255),     rgb(128, 0, 255),   rgb(255, 0, 255),
        rgb(255, 128, 128), rgb(255, 192, 128), rgb(255, 255, 128), rgb(128, 255, 128),
        rgb(128, 255, 255), rgb(128, 128, 255), rgb(192, 128, 255), rgb(255, 128, 255),
        rgb(128, 0, 0),     rgb(128, 64, 0),    rgb(128, 128, 0),   rgb(0, 128, 0),
        rgb(0, 128, 128),   rgb(0, 0, 128),     rgb(64, 0, 128),    rgb(128, 0, 128),
        rgb(255, 187, 255), rgb(162, 210, 255), rgb(155, 255, 155), rgb(255, 255, 151),
        rgb(255, 168, 255), rgb(85, 173, 255),  rgb(91, 243, 91),   rgb(242, 242, 40),
    };
    return palette;
}

// Index 10 gives column 2 and row 1, so left = 4 + 2 * 19 = 42, top = 4 + 19 = 23, size 16 x 16.
// There is no range check: an index past the last swatch gives a rectangle below the grid.
QRect PaletteGrid::swatchRect(int index) const {
    const int column = index % kColumns;
    const int row = index / kColumns;
    return {kMargin + column * (kSwatch + kGap), kMargin + row * (kSwatch + kGap), kSwatch,
            kSwatch};
}

QSize PaletteGrid::sizeHint() const {
    const int count = static_cast<int>(colours().size());
    const QRect last = swatchRect(count - 1);
    // Width is 4 + 8 * 19 - 3 + 4 = 157. The last index, 39, is in row 4 with top 80, and
    // QRect::bottom() is 80 + 16 - 1 = 95, so the height is 95 + 1 + 4 = 100.
    return {kMargin + kColumns * (kSwatch + kGap) - kGap + kMargin, last.bottom() + 1 + kMargin};
}

// Returns -1 for a point in the margin or in a gap between swatches, so moving over a gap clears
// the mark.
int PaletteGrid::swatchAt(QPoint pos) const {
    const int count = static_cast<int>(colours().size());
    for (int i = 0; i < count; ++i) {
        if (swatchRect(i).contains(pos)) return i;
    }
    return -1;
}

void PaletteGrid::setMarked(int index) {
    // Skips the repaint when nothing changed, so moves within one swatch cost no paint.
    if (index == marked_) return;
    marked_ = index;
    update();
}

void PaletteGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int count = static_cast<int>(colours().size());
    for (int i = 0; i < count; ++i) {
        const QRect r = swatchRect(i);
        painter.fillRect(r, palette().color(QPalette::Dark));
        // The inset of one pixel leaves the Dark fill as a one-pixel border around the colour.
        painter.fillRect(r.adjusted(1, 1, -1, -1), toQColor(colours()[i]));
    }
    // The mark is drawn after all the swatches, so the ring lies over the gaps that its neighbours
    // were painted around.
    if (marked_ >= 0) drawMark(painter, swatchRect(marked_));
}

// A focus ring in the gap around the swatch, whose outline gives way to a line of the
// background so that the ring stands out from the swatch's colour as from the gap.
void PaletteGrid::drawMark(QPainter& painter, const QRect& swatch) const {
    // drawRect with a one-pixel pen covers one pixel more on the right and bottom, so the
    // rectangle is shrunk by one to land on the swatch's outermost pixels, over its Dark border.
    painter.setPen(palette().color(QPalette::Active, QPalette::Base));
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
    // The ring is grown by kFocusRingExtent on every side, out into the gap around the swatch.
    const int out = kFocusRingExtent;
    drawFocusRing(painter, swatch.adjusted(-out, -out, out, out), palette());
}

void PaletteGrid::mouseMoveEvent(QMouseEvent* event) {
    setMarked(swatchAt(event->pos()));
}

void PaletteGrid::leaveEvent(QEvent*) {
    setMarked(-1);
}

// The swatch an arrow key leads to from the marked one; -1 off the grid's top or bottom.
int PaletteGrid::stepped(int key) const {
    // With nothing marked, any arrow key marks swatch 0. Left and Right run along the reading
    // order, so Right from 7 goes to 8 and Left at 0 stays at 0. Up from 3 and Down from 35 (35 +
    // 8 = 43, past 39) give -1.
    const int count = static_cast<int>(colours().size());
    if (marked_ < 0) return 0;
    switch (key) {
        case Qt::Key_Left:
            return std::max(marked_ - 1, 0);
        case Qt::Key_Right:
            return std::min(marked_ + 1, count - 1);
        case Qt::Key_Up:
            return marked_ >= kColumns ? marked_ - kColumns : -1;
        case Qt::Key_Down:
            return marked_ + kColumns < count ? marked_ + kColumns : -1;
        default:
            return marked_;
    }
}

void PaletteGrid::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // A choosing key with nothing marked falls through, is not an arrow, and so is ignored below.
    const bool chooses = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (chooses && marked_ >= 0) {
        emit colourChosen(colours()[marked_]);
        return;
    }
    const bool arrow =
        key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    const int next = arrow ? stepped(key) : -1;
    if (next < 0) {
        // An ignored key event propagates to the parent widget.
        event->ignore();
        return;
    }
    setMarked(next);
}

void PaletteGrid::mouseReleaseEvent(QMouseEvent* event) {
    // The release counts wherever the press began, and it leaves the mark as it was.
    const int index = swatchAt(event->pos());
    if (event->button() == Qt::LeftButton && index >= 0) emit colourChosen(colours()[index]);
}

}  // namespace brontel
