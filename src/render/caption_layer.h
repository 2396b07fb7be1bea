#pragma once

#include <QImage>
#include <QRect>

#include "model/face_style.h"
#include "render/desktop_theme.h"

namespace brontel {

// Draws the face's caption, with its text effect, laid out in `textRect` and cut only by
// `clip`, onto `surface` (in its pixel coordinates). No painter may be active on the surface.
// An empty caption draws nothing and makes no font. A long caption is laid out only as far
// as it can reach the clip (see visibleCaptionPart). False when the caption could not be
// drawn as asked: its font is on the system but could not be loaded (for want of memory,
// say; Qt would then draw another font), or drawing ran out of memory.
bool drawCaption(QImage& surface, const FaceStyle& style, const QRect& textRect, const QRect& clip,
                 const DesktopTheme& theme);

}  // namespace brontel
