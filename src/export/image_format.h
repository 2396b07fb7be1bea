#pragma once

#include <QString>
#include <optional>

#include "model/button_state.h"

namespace brontel {

// The file format the four state images are exported in: the program's own 24-bit
// BMP, or PNG with the rounded corners transparent and smoothed.
enum class ImageFormat { Bmp, Png };

// The format named on the command line ("bmp" or "png"), or nothing.
std::optional<ImageFormat> imageFormatNamed(const QString& name);

// The name a state image is written under: the export name, with ".png" for PNG.
QString stateImageFileName(ButtonState state, ImageFormat format);

// The name the focus image is written under: "按钮_焦点图片.bmp" or ".png".
QString focusImageFileName(ImageFormat format);

// The file name extension of the format, without its dot: "bmp" or "png".
QString extensionOf(ImageFormat format);

}  // namespace brontel
