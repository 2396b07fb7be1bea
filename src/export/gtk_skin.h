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
// GtkButton, a GtkToggleButton) in the state images of `format` at every scale asked: at
// rest, :hover, :active and :disabled, :checked in the look the design names for it, and
// :focus-visible in the focus image when the design has a focus ring (otherwise GTK's own
// focus mark stays). A stretching skin draws the images as border images
// cut at `stretch.slice`, with the caption's colour and font; GTK never draws a border
// image's middle, so the sheet paints it from `cells`, the images at each of `scales` (the
// four states, then the focus image when there is one),
// as one colour or the run of colours across a gradient at each scale. Otherwise the button
// holds the design's size, shows the image whole and hides its own text.
QByteArray gtkStyleSheet(const ButtonLook& look, const SkinStretch& stretch, ImageFormat format,
                         const std::vector<int>& scales,
                         const std::vector<std::vector<QImage>>& cells);

}  // namespace brontel
