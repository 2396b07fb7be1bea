#pragma once

#include <cstdint>
#include <span>

#include "render/picture/image_result.h"
#include "render/picture/row_sink.h"

namespace brontel {

// A JPEG file as an opaque RGB32 image through libjpeg: grey, colour, and CMYK (Adobe's
// inverted CMYK when the file carries Adobe's marker), baseline or progressive. A file or a
// scan that ends early, a progressive file of more than 100 scans or whose scans together
// decode more coefficients than eight passes over the largest picture, and one whose decoding needs
// more than 256 MiB are refused.
ImageResult readJpeg(std::span<const std::uint8_t> bytes);

// The same picture handed to `sink` row by row, never held whole by the reader. Nothing when
// every row was handed on, otherwise why the file is no picture.
std::optional<PictureError> readJpegRows(std::span<const std::uint8_t> bytes, PictureRowSink& sink);

}  // namespace brontel
