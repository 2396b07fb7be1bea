#pragma once

#include <QByteArray>

#include "export/button_look.h"
#include "export/image_format.h"
#include "export/skin_stretch.h"

namespace brontel {

// The name the Qt style sheet is written under, and the search-path prefix its image URLs
// use, so that a program finds the images wherever it keeps them:
//   QDir::addSearchPath("brontel", folder); app.setStyleSheet(text of brontel.qss);
inline constexpr const char* kQtSkinFileName = "brontel.qss";
inline constexpr const char* kQtSkinSearchPrefix = "brontel";

// The Qt style sheet that dresses every QPushButton named "brontel" in the four state images
// of `format` (rest, :hover, :pressed, :disabled; Qt takes the @2x files on dense screens by
// itself), :checked (and :checked:hover) in the image of the design's checked look, and
// :focus in the focus image when the design has a ring (otherwise Qt's own focus mark shows). A
// stretching skin slices the images at `stretch.slice` and carries each state's caption colour,
// font and alignment; otherwise the images hold the caption, the toolkit's own caption is made
// invisible and the button is held at the design's size.
QByteArray qtStyleSheet(const ButtonLook& look, const SkinStretch& stretch, ImageFormat format);

}  // namespace brontel
