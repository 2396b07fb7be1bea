#include "export/skin_stretch.h"

#include <QStringList>
#include <algorithm>
#include <cstdint>

#include "render/desktop_edge.h"
#include "render/gradient_mode.h"

namespace brontel {
namespace {

using Reason = SkinStretch::Reason;

void add(std::vector<Reason>& reasons, Reason reason) {
    if (std::find(reasons.begin(), reasons.end(), reason) == reasons.end())
        reasons.push_back(reason);
}

const char* englishText(Reason reason) {
    switch (reason) {
        case Reason::Picture:
            return "a state has a background picture";
        case Reason::DiagonalGradient:
            return "a state's gradient runs diagonally";
        case Reason::CaptionsDiffer:
            return "the states' captions differ";
        case Reason::NotCentredVertically:
            return "a caption is not centred vertically";
        case Reason::CaptionShifted:
            return "a caption is moved from where its alignment puts it";
        case Reason::TextEffect:
            return "a caption has a text effect";
        case Reason::Wraps:
            return "a caption wraps";
        case Reason::NotCentredHorizontally:
            return "a caption is not centred horizontally";
        case Reason::CornersAtOtherSize:
            return "the corners were applied at another size";
        case Reason::NothingToStretch:
            return "the corners and frame leave nothing to stretch";
    }
    return "";
}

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

void addFaceReasons(const ButtonLook& look, std::vector<Reason>& reasons) {
    for (const FaceStyle& face : look.faces) {
        if (!face.picture().empty()) add(reasons, Reason::Picture);
        if (!runsAlongOneAxis(face.gradientMode())) {
            add(reasons, Reason::DiagonalGradient);
        }
    }
}

// A toolkit shows one text in every state, centred vertically, in the same place.
void addCaptionReasons(const ButtonLook& look, std::vector<Reason>& reasons) {
    for (const FaceStyle& face : look.faces) {
        if (face.caption() != look.faces[0].caption()) {
            add(reasons, Reason::CaptionsDiffer);
        }
        if (!face.caption().empty() && face.vAlign() != 1) {
            add(reasons, Reason::NotCentredVertically);
        }
        if (!face.caption().empty() && face.captionShift() != 0) {
            add(reasons, Reason::CaptionShifted);
        }
    }
}

// Only a web page draws a caption's effect as a text shadow and wraps it; the other
// toolkits' buttons show one plain line, and only Qt's sheets align it. GTK's style sheets
// have no text alignment, and a nine-patch image carries none.
void addToolkitCaptionReasons(const ButtonLook& look, SkinKit kit, std::vector<Reason>& reasons) {
    for (const FaceStyle& face : look.faces) {
        if (face.caption().empty()) continue;
        if (face.textEffect() != 0) add(reasons, Reason::TextEffect);
        if (face.wordWrap() != 0) add(reasons, Reason::Wraps);
        if (kit != SkinKit::Qss && face.hAlign() != 1) {
            add(reasons, Reason::NotCentredHorizontally);
        }
    }
}

}  // namespace

QString englishText(const std::vector<Reason>& reasons) {
    QStringList texts;
    for (const Reason reason : reasons) texts.append(QString::fromUtf8(englishText(reason)));
    return texts.join("; ");
}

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
        add(result.reasons, Reason::CornersAtOtherSize);
    }
    if (2 * slice >= look.width || 2 * slice >= look.height) {
        add(result.reasons, Reason::NothingToStretch);
    }
    result.stretches = result.reasons.empty();
    // A slice that stretches is under half the button's side, so it fits its int.
    result.slice = result.stretches ? static_cast<int>(slice) : 0;
    return result;
}

}  // namespace brontel
