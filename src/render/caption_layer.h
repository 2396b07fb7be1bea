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

// The colour captionInk paints the main layer in.
inline constexpr QRgb kMainInk = 0xFFFFFFFFu;

// Where a caption's main layer falls on its face.
struct CaptionInk {
    QImage image;         // kMainInk where the main layer paints, black elsewhere; may be null
    QPoint origin;        // where the image's top-left pixel lies on the face
    QRect layoutBox;      // the box the main layer's lines are laid out in, before the cut
    int pixelHeight = 0;  // the caption font's height in device pixels
};

// The caption's main layer exactly as drawCaption draws it on the face (the effect's copy
// left out), in kMainInk. The image covers the main layer's layout box grown by the font's
// height on every side, for glyphs that reach past their box, cut to `clip`; every pixel of
// the main layer lies inside it. For a turned caption the layout box is the box around the
// turned lines. Nothing for an empty caption or clip.
CaptionInk captionInk(const FaceStyle& style, const QRect& textRect, const QRect& clip,
                      const DesktopTheme& theme);

}  // namespace brontel
