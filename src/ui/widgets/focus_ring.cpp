/*
 * Draws the keyboard's focus ring as two nested frames of filled rectangles: a one-pixel line of
 * the palette's active Base colour on the area's edge, then the ring just inside it. The ring's
 * colour mixes the active Highlight and Text colours channel by channel.
 */
#include "ui/widgets/focus_ring.h"

#include <QPainter>
#include <QPalette>

namespace brontel {

namespace {

// An outline of the given width whose outer edge is `area`'s edge.
void drawFrame(QPainter& painter, const QRect& area, int width, const QColor& colour) {
    // Top and bottom strips span the full width; the side strips fill only the height between
    // them, so no corner is painted twice. For a 10×10 area and width 2, inner is 6×6 at (2,2) and
    // each side strip is 2×6.
    const QRect inner = area.adjusted(width, width, -width, -width);
    painter.fillRect(QRect(area.left(), area.top(), area.width(), width), colour);
    painter.fillRect(QRect(area.left(), inner.bottom() + 1, area.width(), width), colour);
    painter.fillRect(QRect(area.left(), inner.top(), width, inner.height()), colour);
    painter.fillRect(QRect(inner.right() + 1, inner.top(), width, inner.height()), colour);
}

}  // namespace

QColor focusRingColour(const QPalette& palette) {
    const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    // Integer mix: a highlight channel of 0 and a text channel of 200 give (0 + 200) / 4 = 50.
    const auto mix = [](int h, int t) { return (3 * h + t) / 4; };
    return QColor(mix(highlight.red(), text.red()), mix(highlight.green(), text.green()),
                  mix(highlight.blue(), text.blue()));
}

void drawFocusRing(QPainter& painter, const QRect& area, const QPalette& palette) {
    const QColor background = palette.color(QPalette::Active, QPalette::Base);
    drawFrame(painter, area, 1, background);
    // Shrinking the area by one pixel puts the ring just inside the background line.
    drawFrame(painter, area.adjusted(1, 1, -1, -1), kFocusRingWidth, focusRingColour(palette));
}

}  // namespace brontel
