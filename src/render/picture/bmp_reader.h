#pragma once

#include <cstdint>
#include <span>

#include "render/picture/image_result.h"
#include "render/picture/row_sink.h"

namespace brontel {

// A BMP file (its "BM" already recognised) as an opaque RGB32 image: uncompressed 1, 4, 8,
// 24 and 32-bit bitmaps, bottom-up or top-down, with any of the bitmap header versions.
ImageResult readBmp(std::span<const std::uint8_t> bytes);

// The same picture handed to `sink` row by row, top to bottom whichever way the file stores
// them; never held whole. Nothing when every row was handed on, otherwise why the file is no
// picture.
std::optional<PictureError> readBmpRows(std::span<const std::uint8_t> bytes, PictureRowSink& sink);

}  // namespace brontel
