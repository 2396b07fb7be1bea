/*
 * Draws each of the four button-state cells of a design on its own and encodes it as PNG or BMP,
 * filling a per-state array indexed by indexOf(state).
 */
#include "support/state_image_bytes.h"

#include "design/state_images.h"
#include "export/bmp_encoder.h"
#include "export/png_encoder.h"

namespace brontel {

PerState<Bytes> renderStateImages(const Design& design, const DesktopTheme& theme,
                                  ImageFormat format) {
    PerState<Bytes> images;
    for (ButtonState state : kButtonStates) {
        // PNG takes the transparent cell and the theme's pixel ratio; BMP takes the opaque cell
        // and no ratio.
        images[indexOf(state)] =
            format == ImageFormat::Png
                ? encodePng(renderTransparentCell(design, state, theme), theme.pixelRatio)
                : encodeBmp(renderCell(design, state, theme));
    }
    return images;
}

}  // namespace brontel
