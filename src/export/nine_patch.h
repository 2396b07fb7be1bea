#pragma once

#include <QImage>
#include <optional>

#include "export/button_look.h"
#include "export/skin_stretch.h"
#include "model/bytes.h"

namespace brontel {

// A run of pixels along one side of an image, from `from` up to but not including `to`.
struct GuideSpan {
    int from = 0;
    int to = 0;

    bool operator==(const GuideSpan&) const = default;
};

// Where a nine-patch image's guides stand, counted in the pixels of the image they frame:
// the columns and rows that stretch, and the columns and rows the content (the caption)
// takes. No content guide on a side leaves the toolkit its default there.
struct NinePatchGuides {
    GuideSpan stretchX;
    GuideSpan stretchY;
    std::optional<GuideSpan> contentX;
    std::optional<GuideSpan> contentY;

    bool operator==(const NinePatchGuides&) const = default;
};

// The guides of a state's image drawn at `scale`. A stretching skin stretches what lies
// between its slices, so corners and frame keep their pixels; any other stretches the whole
// image, which holds the caption and is meant to be shown at its own size. The content is
// the face's interior, inside its desktop edge and gradient frame, so the toolkit's caption
// stays inside the frame; a frame that fills the face leaves no content guide.
NinePatchGuides ninePatchGuidesOf(const ButtonLook& look, const SkinStretch& stretch,
                                  ButtonState state, int scale);

// The image as a nine-patch PNG file (".9.png"): one pixel wider on every side, that border
// transparent but for the guides in opaque black, stretch guides on the top and left,
// content guides on the bottom and right, one pixel thick whatever the image's scale; its
// density that of `pixelRatio` as encodePng states it. The framed image is made a row at a
// time as it is encoded. Empty when `image` is null or cannot be encoded.
Bytes encodeNinePatch(const QImage& image, const NinePatchGuides& guides, int pixelRatio);

}  // namespace brontel
