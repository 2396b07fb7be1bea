#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

#include "export/button_look.h"
#include "export/image_format.h"
#include "export/skin_stretch.h"

namespace brontel {

inline constexpr const char* kGtkSkinFileName = "brontel-gtk.css";

// The GTK 4 style sheet that dresses every button with the style class "brontel" (a
// GtkButton, a GtkToggleButton) in the four state images of `format` at every scale asked:
// at rest, :hover, :active and :disabled. A stretching skin draws the images as border images
// cut at `stretch.slice`, with the caption's colour and font; GTK never draws a border
// image's middle, so the sheet paints it from `cells`, the state images at each of `scales`,
// as one colour or the run of colours across a gradient at each scale. Otherwise the button
// holds the design's size, shows the image whole and hides its own text.
QByteArray gtkStyleSheet(const ButtonLook& look, const SkinStretch& stretch, ImageFormat format,
                         const std::vector<int>& scales,
                         const std::vector<PerState<QImage>>& cells);

}  // namespace brontel
