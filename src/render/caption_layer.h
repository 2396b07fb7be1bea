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

// Where a caption's main layer falls on its face.
struct CaptionInk {
    QImage image;     // Format_Alpha8: 255 where the main layer paints, 0 elsewhere; may be null
    QPoint origin;    // where the image's top-left pixel lies on the face
    QRect layoutBox;  // the box the main layer's lines are laid out in, before the cut
    int pixelHeight = 0;  // the caption font's height in device pixels
};

// The caption's main layer exactly as drawCaption draws it on the face (the effect's copy
// left out). The image covers the main layer's layout box grown by the font's
// height on every side, for glyphs that reach past their box, cut to `clip`; every pixel of
// the main layer lies inside it. For a turned caption the layout box is the box around the
// turned lines. Nothing for an empty caption or clip, or a caption that cannot be drawn as
// asked (see drawCaption).
CaptionInk captionInk(const FaceStyle& style, const QRect& textRect, const QRect& clip,
                      const DesktopTheme& theme);

}  // namespace brontel
