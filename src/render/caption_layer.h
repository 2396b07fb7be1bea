#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

#include "model/face_style.h"
#include "render/desktop_theme.h"

namespace brontel {

// Draws the face's caption, with its text effect, laid out in `textRect` and cut only by
// `clip`, onto `surface` (in its pixel coordinates). No painter may be active on the surface.
// An empty caption draws nothing and makes no font.
void drawCaption(QImage& surface, const FaceStyle& style, const QRect& textRect, const QRect& clip,
                 const DesktopTheme& theme);

// The colours captionInk paints each layer in.
inline constexpr QRgb kEffectInk = 0xFF808080u;
inline constexpr QRgb kMainInk = 0xFFFFFFFFu;

// Where a caption's layers fall on its face, each pixel black, kEffectInk or kMainInk.
struct CaptionInk {
    QImage image;         // the part of the clip the main layer can reach; null for no caption
    QPoint origin;        // where the image's top-left pixel lies on the face
    QRect layoutBox;      // the box the main layer's lines are laid out in, before the cut
    int pixelHeight = 0;  // the caption font's height in device pixels
};

// The caption exactly as drawCaption draws it on the face, its effect layer in kEffectInk and
// its main layer over it in kMainInk, so that each pixel tells which layer, if any, the
// caption paints there. The image covers the main layer's layout box grown by the font's
// height on every side, for glyphs that reach past their box, cut to `clip`. For a turned
// caption the layout box is the box around the turned lines.
CaptionInk captionInk(const FaceStyle& style, const QRect& textRect, const QRect& clip,
                      const DesktopTheme& theme);

}  // namespace brontel
