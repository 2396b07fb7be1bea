#include "export/skin_stretch.h"

#include <algorithm>
#include <cstdint>

#include "render/desktop_edge.h"
#include "render/gradient_mode.h"

namespace brontel {
namespace {

bool runsAlongOneAxis(int gradientMode) {
    switch (gradientMode) {
        case gradient::None:
        case gradient::TopToBottom:
        case gradient::LeftToRight:
        case gradient::BottomToTop:
        case gradient::RightToLeft:
            return true;
        default:
            return false;
    }
}

// How far the border reaches in from each side: the desktop edge, then the gradient frame.
// In 64 bits, since a design may ask for any width the field takes.
std::int64_t borderReach(const FaceStyle& face) {
    const std::int64_t frame = face.border() == border::GradientFrame ? face.frameWidth() : 0;
    return std::int64_t{edgeWidth(face.border())} + frame;
}

void addFaceReasons(const ButtonLook& look, QStringList& reasons) {
    for (const FaceStyle& face : look.faces) {
        if (!face.picture().empty()) reasons.append("a state has a background picture");
        if (!runsAlongOneAxis(face.gradientMode())) {
            reasons.append("a state's gradient runs diagonally");
        }
    }
}

// A toolkit shows one text in every state, centred vertically.
void addCaptionReasons(const ButtonLook& look, QStringList& reasons) {
    for (const FaceStyle& face : look.faces) {
        if (face.caption() != look.faces[0].caption()) {
            reasons.append("the states' captions differ");
        }
        if (!face.caption().empty() && face.vAlign() != 1) {
            reasons.append("a caption is not centred vertically");
        }
    }
}

// Only a web page draws a caption's effect as a text shadow and wraps it; the other
// toolkits' buttons show one plain line, and only Qt's sheets align it. GTK's style sheets
// have no text alignment, and a nine-patch image carries none.
void addToolkitCaptionReasons(const ButtonLook& look, SkinKit kit, QStringList& reasons) {
    for (const FaceStyle& face : look.faces) {
        if (face.caption().empty()) continue;
        if (face.textEffect() != 0) reasons.append("a caption has a text effect");
        if (face.wordWrap() != 0) reasons.append("a caption wraps");
        if (kit != SkinKit::Qss && face.hAlign() != 1) {
            reasons.append("a caption is not centred horizontally");
        }
    }
}

}  // namespace

SkinStretch skinStretchOf(const ButtonLook& look, SkinKit kit) {
    SkinStretch result;
    addFaceReasons(look, result.reasons);
    addCaptionReasons(look, result.reasons);
    if (kit != SkinKit::Css) addToolkitCaptionReasons(look, kit, result.reasons);
    // The corner's curve lies within its radius; one more pixel holds its last partly
    // covered pixels. In 64 bits: the corner field takes any number.
    std::int64_t slice = (std::max<std::int64_t>(look.cornerDiameter, 0) + 1) / 2 + 1;
    for (const FaceStyle& face : look.faces) slice = std::max(slice, borderReach(face));
    // The focus ring's sides must lie in the edges, which are never repeated across.
    if (look.focusRing) {
        slice = std::max<std::int64_t>(slice, look.focusRing->inset + look.focusRing->width);
    }
    if (!look.cornersAtOwnSize) {
        result.reasons.append("the corners were applied at another size");
    }
    if (2 * slice >= look.width || 2 * slice >= look.height) {
        result.reasons.append("the corners and frame leave nothing to stretch");
    }
    result.reasons.removeDuplicates();
    result.stretches = result.reasons.isEmpty();
    // A slice that stretches is under half the button's side, so it fits its int.
    result.slice = result.stretches ? static_cast<int>(slice) : 0;
    return result;
}

}  // namespace brontel
