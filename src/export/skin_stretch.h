#pragma once

#include <QString>
#include <QStringList>

#include "export/button_look.h"
#include "export/export_options.h"

namespace brontel {

// Whether a skin can let a button of any size keep the design's look. It can when nothing in
// the faces depends on where a pixel lies between the corners: no picture, and a gradient
// that is absent or runs along one axis. Then the images leave the caption to the toolkit
// and `slice` is how far the corners, frame and focus ring reach in from each side of a
// scale-1 image:
// those margins are drawn unchanged, the rest stretched. Otherwise the images hold the
// caption and the skin fixes the button's size, and `reasons` says why in a few words each.
struct SkinStretch {
    bool stretches = false;
    int slice = 0;
    QStringList reasons;
};

// The stretch rule for `kit`. The caption also stays in the images when the toolkit cannot
// draw it as designed: the captions differ between states or one does not stand in the
// middle vertically; for every kit but the web one also when a caption has a text effect or
// wraps, and for GTK, Android and Qt Quick when one is not centred horizontally.
SkinStretch skinStretchOf(const ButtonLook& look, SkinKit kit);

}  // namespace brontel
