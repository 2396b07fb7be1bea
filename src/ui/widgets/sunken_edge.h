#pragma once

#include <QRect>

#include "render/desktop_theme.h"

class QPainter;

namespace brontel {

// Width, on every side, of the sunken edge of the program's edit boxes.
inline constexpr int kSunkenEdgeWidth = 2;

// The sunken edge of a client-edge window along the inside of `rect`: shadow over
// highlight, then dark shadow over light.
void drawSunkenEdge(QPainter& painter, const QRect& rect, const DesktopTheme& theme);

}  // namespace brontel
