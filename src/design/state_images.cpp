/*
 * Draws one button state's cell from a design. The face is rendered at the design's size, then
 * either laid over its canvas within the rounded corner region, or cut to a transparent rounded
 * shape for PNG. drawCell first scales the design and the theme by the request's scale, so
 * everything is rendered at the final pixel size; it then may strip captions and add the focus
 * ring. holdDesignPictures walks the same requests ahead of time, so each picture is decoded once
 * while the returned handles are held.
 */
#include "design/state_images.h"

#include <utility>

#include "design/scaled_design.h"
#include "export/cell_composite.h"
#include "export/corner_coverage.h"
#include "export/focus_ring_layer.h"
#include "export/rounded_region.h"
#include "render/face_painter.h"
#include "render/shared_pictures.h"

namespace brontel {
namespace {

QImage renderStateFace(const Design& design, ButtonState state, const DesktopTheme& theme) {
    Face face{design.states[indexOf(state)].face, {}};
    return renderFace(face, QSize(design.width, design.height), theme);
}

}  // namespace

QImage renderCell(const Design& design, ButtonState state, const DesktopTheme& theme) {
    const StateDesign& look = design.states[indexOf(state)];
    // The canvas is a face of its own, built from the state's canvas colour and rendered at the
    // same size as the face.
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
    // True only when the corner region covers the whole design, for example a 270 x 220 region on
    // a 270 x 220 design.
    look.cornersAtOwnSize = region.width == design.width && region.height == design.height;
    look.focusRing = design.focusRing;
    look.checkedLook = design.checkedLook;
    for (ButtonState state : kButtonStates) {
        look.faces[indexOf(state)] = design.states[indexOf(state)].face;
    }
    return look;
}

std::vector<std::shared_ptr<const ShownPicture>> holdDesignPictures(
    const Design& design, std::span<const CellRequest> requests, const DesktopTheme& desktop) {
    std::vector<PictureUse> uses;
    for (const CellRequest& request : requests) {
        // Checked before scaling, so a state without a picture costs no scaled copy of the design.
        if (design.states[indexOf(request.state)].face.picture().empty()) continue;
        const Design scaled = scaledDesign(design, request.scale);
        const FaceStyle& face = scaled.states[indexOf(request.state)].face;
        if (face.picture().empty()) continue;
        const QSize size(scaled.width, scaled.height);
        uses.push_back(
            {face.picture(), pictureNeedOf(face, size, scaledTheme(desktop, request.scale))});
    }
    return holdShownPictures(uses);
}

QImage drawCell(const Design& design, const CellRequest& request, const DesktopTheme& desktop) {
    Design scaled = scaledDesign(design, request.scale);
    if (!request.withCaption) {
        // Every state's caption is emptied before rendering, leaving the text to the toolkit.
        for (StateDesign& state : scaled.states) state.face.setCaption({});
    }
    const DesktopTheme theme = scaledTheme(desktop, request.scale);
    // PNG gets the cell without its canvas, transparent around the corners; other formats get the
    // face over its canvas.
    QImage cell = request.format == ImageFormat::Png
                      ? renderTransparentCell(scaled, request.state, theme)
                      : renderCell(scaled, request.state, theme);
    // The ring is drawn over the finished cell, placed by the scaled design's face region.
    if (request.focused && scaled.focusRing)
        drawFocusRing(cell, *scaled.focusRing, faceRegionOf(scaled));
    return cell;
}

RoundedRegion faceRegionOf(const Design& design) {
    const RegionSize region = cornerRegionOf(design);
    return RoundedRegion(region.width, region.height, design.cornerDiameter);
}

QImage drawCell(const Design& design, const CellRequest& request) {
    // Without a given theme, the theme comes from the colours the design records.
    return drawCell(design, request, desktopThemeOf(design));
}

}  // namespace brontel
