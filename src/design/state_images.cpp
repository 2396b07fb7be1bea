#include "design/state_images.h"

#include <utility>

#include "design/scaled_design.h"
#include "export/cell_composite.h"
#include "export/corner_coverage.h"
#include "export/focus_ring_layer.h"
#include "export/rounded_region.h"
#include "render/face_painter.h"

namespace brontel {
namespace {

QImage renderStateFace(const Design& design, ButtonState state, const DesktopTheme& theme) {
    Face face{design.states[indexOf(state)].face, {}};
    return renderFace(face, QSize(design.width, design.height), theme);
}

}  // namespace

QImage renderCell(const Design& design, ButtonState state, const DesktopTheme& theme) {
    const StateDesign& look = design.states[indexOf(state)];
    Face canvas{canvasStyle(look.canvasColour), {}};
    const QImage faceImage = renderStateFace(design, state, theme);
    QImage canvasImage = renderFace(canvas, QSize(design.width, design.height), theme);
    return composeCell(faceImage, std::move(canvasImage), faceRegionOf(design));
}

QImage renderTransparentCell(const Design& design, ButtonState state, const DesktopTheme& theme) {
    const RegionSize region = cornerRegionOf(design);
    return composeTransparentCell(
        renderStateFace(design, state, theme),
        CornerCoverage(region.width, region.height, design.cornerDiameter));
}

ButtonLook buttonLookOf(const Design& design) {
    ButtonLook look;
    look.width = design.width;
    look.height = design.height;
    look.cornerDiameter = design.cornerDiameter;
    const RegionSize region = cornerRegionOf(design);
    look.cornersAtOwnSize = region.width == design.width && region.height == design.height;
    look.focusRing = design.focusRing;
    look.checkedLook = design.checkedLook;
    for (ButtonState state : kButtonStates) {
        look.faces[indexOf(state)] = design.states[indexOf(state)].face;
    }
    return look;
}

QImage drawCell(const Design& design, const CellRequest& request, const DesktopTheme& desktop) {
    Design scaled = scaledDesign(design, request.scale);
    if (!request.withCaption) {
        for (StateDesign& state : scaled.states) state.face.setCaption({});
    }
    const DesktopTheme theme = scaledTheme(desktop, request.scale);
    QImage cell = request.format == ImageFormat::Png
                      ? renderTransparentCell(scaled, request.state, theme)
                      : renderCell(scaled, request.state, theme);
    if (request.focused && scaled.focusRing)
        drawFocusRing(cell, *scaled.focusRing, faceRegionOf(scaled));
    return cell;
}

RoundedRegion faceRegionOf(const Design& design) {
    const RegionSize region = cornerRegionOf(design);
    return RoundedRegion(region.width, region.height, design.cornerDiameter);
}

}  // namespace brontel
