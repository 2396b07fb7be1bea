#pragma once

#include <QByteArray>
#include <vector>

#include "export/button_look.h"
#include "export/export_options.h"
#include "export/skin_stretch.h"

namespace brontel {

inline constexpr const char* kCssSkinFileName = "brontel.css";
inline constexpr const char* kCssDemoFileName = "demo.html";

// The web style sheet of the class "brontel-button": rest, :hover, :active and :disabled
// looks, [aria-pressed="true"] in the design's checked look, and :focus-visible in the focus
// image when the design has a ring (otherwise the browser's own outline shows), each image
// offered at every exported scale through image-set(). A stretching skin
// draws the four state images as border images cut at `stretch.slice` (a border image
// cannot be cut out of a sprite) and carries the caption's colour, font, alignment and
// effect; otherwise the button holds the design's size and shows its cell of the sprite
// sheet laid out as `layout`, whose images hold the caption.
QByteArray cssStyleSheet(const ButtonLook& look, const SkinStretch& stretch, ImageFormat format,
                         const std::vector<int>& scales, SheetLayout layout);

// A page showing the button with the normal caption, enabled and disabled, at the top left
// of a white page, so it can be opened in a browser and tried.
QByteArray cssDemoPage(const ButtonLook& look);

}  // namespace brontel
