#pragma once

#include <QColor>
#include <QRect>

class QPainter;
class QPalette;

namespace brontel {

// The keyboard's mark on the window's pickers, combo boxes and palette swatches: a ring two
// pixels wide inside a one-pixel line of the background, which parts it from the outline
// or border around the control. Its colour is a mid-dark tone of the highlight, which stands
// out both from the background and from the black of text and outlines inside the control.
inline constexpr int kFocusRingWidth = 2;
// From the outer edge of the area to the inner edge of the ring.
inline constexpr int kFocusRingExtent = 1 + kFocusRingWidth;

// Three parts the desktop's highlight to one part its text colour.
QColor focusRingColour(const QPalette& palette);

// Draws the ring inside `area`, its background line on the area's edge.
void drawFocusRing(QPainter& painter, const QRect& area, const QPalette& palette);

}  // namespace brontel
