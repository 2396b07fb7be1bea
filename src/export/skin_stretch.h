#pragma once

#include <QString>
#include <vector>

#include "export/button_look.h"
#include "export/export_options.h"

namespace brontel {

// Whether a skin can let a button of any size keep the design's look. It can when nothing in
// the faces depends on where a pixel lies between the corners: no picture, and a gradient
// that is absent or runs along one axis. Then the images leave the caption to the toolkit
// and `slice` is how far the corners, frame and focus ring reach in from each side of a
// scale-1 image:
// those margins are drawn unchanged, the rest stretched. Otherwise the images hold the
// caption and the skin fixes the button's size, and `reasons` says why.
struct SkinStretch {
    // Why a skin keeps the design's size, as data each program words in its own language.
    enum class Reason {
        Picture,                 // a state has a background picture
        DiagonalGradient,        // a state's gradient runs diagonally
        CaptionsDiffer,          // the states' captions differ
        NotCentredVertically,    // a caption is not centred vertically
        CaptionShifted,          // a caption is moved from where its alignment puts it
        TextEffect,              // a caption has a text effect
        Wraps,                   // a caption wraps
        NotCentredHorizontally,  // a caption is not centred horizontally
        CornersAtOtherSize,      // the corners were applied at another size
        NothingToStretch,        // the corners and frame leave nothing to stretch
    };

    bool stretches = false;
    int slice = 0;
    std::vector<Reason> reasons;  // each once, in the order found
};

// The reasons as brontel-render and the skins' comments give them, joined by "; ".
QString englishText(const std::vector<SkinStretch::Reason>& reasons);

// The stretch rule for `kit`. The caption also stays in the images when the toolkit cannot
// draw it as designed: the captions differ between states or one does not stand in the
// middle vertically; for every kit but the web one also when a caption has a text effect or
// wraps, and for GTK, Android and Qt Quick when one is not centred horizontally.
SkinStretch skinStretchOf(const ButtonLook& look, SkinKit kit);

}  // namespace brontel
