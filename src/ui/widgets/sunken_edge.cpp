/*
 * Draws two nested one-pixel rings, the second inset by one pixel from the first. Each ring draws
 * its top and left lines in one colour, then its bottom and right lines in another.
 */
#include "ui/widgets/sunken_edge.h"

#include <QColor>
#include <QPainter>

namespace brontel {

void drawSunkenEdge(QPainter& painter, const QRect& rect, const DesktopTheme& theme) {
    const auto colour = [](Colour c) { return QColor(redOf(c), greenOf(c), blueOf(c)); };
    const auto ring = [&](const QRect& r, Colour topLeft, Colour bottomRight) {
        painter.setPen(colour(topLeft));
        // The top and left lines stop one pixel short, so the bottom-left and top-right corners
        // take the bottom-right colour.
        painter.drawLine(r.left(), r.top(), r.right() - 1, r.top());
        painter.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
        painter.setPen(colour(bottomRight));
        painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
    };
    ring(rect, theme.shadow, theme.highlight);
    ring(rect.adjusted(1, 1, -1, -1), theme.darkShadow, theme.light);
}

}  // namespace brontel
