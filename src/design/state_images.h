#pragma once

#include <QImage>
#include <memory>
#include <span>
#include <vector>

#include "design/design.h"
#include "export/export_pipeline.h"
#include "export/image_format.h"
#include "export/rounded_region.h"
#include "model/bytes.h"
#include "render/desktop_theme.h"
#include "render/shown_picture.h"

namespace brontel {

// The cell of one state at the design's size: the face over its canvas, the face clipped to
// the rounded region of the design's corners.
QImage renderCell(const Design& design, ButtonState state, const DesktopTheme& theme);

// The cell of one state without its canvas: the face, transparent outside the rounded
// rectangle of the design's corners and partly transparent along their edges.
QImage renderTransparentCell(const Design& design, ButtonState state, const DesktopTheme& theme);

// The rounded region the design's corners clip its faces to.
RoundedRegion faceRegionOf(const Design& design);

// The design's size, corners, faces, focus ring and checked look, as a skin reads them.
ButtonLook buttonLookOf(const Design& design);

// The pictures the design's faces show in the cells `requests` ask for, each distinct picture
// decoded once for all of them (every state, scale and background): cells drawn while the
// result is held find theirs decoded.
std::vector<std::shared_ptr<const ShownPicture>> holdDesignPictures(
    const Design& design, std::span<const CellRequest> requests,
    const DesktopTheme& theme = DesktopTheme{});

// The cell an export asks for, drawn from the design at the request's scale; without the
// caption when the request leaves it to the toolkit that shows the button; with the focus
// ring over it when the request is for the focus image. The window passes its live desktop's
// theme; brontel-render draws with the colours the design records.
QImage drawCell(const Design& design, const CellRequest& request, const DesktopTheme& theme);
QImage drawCell(const Design& design, const CellRequest& request);

}  // namespace brontel
