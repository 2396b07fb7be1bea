#pragma once

#include <cstdint>
#include <span>

#include "render/picture/image_result.h"
#include "render/picture/row_sink.h"

namespace brontel {

// A PNG file as ARGB32 with straight (not premultiplied) alpha through libpng: every colour
// type and bit depth, palettes with transparency, interlaced or not. Sixteen-bit samples are
// rounded to eight; gamma and colour profiles are not applied.
ImageResult readPng(std::span<const std::uint8_t> bytes);

// The same picture handed to `sink` row by row, or for an interlaced file as the spaced rows of
// its passes; never held whole. Nothing when every row was handed on, otherwise why the file is no
// picture.
std::optional<PictureError> readPngRows(std::span<const std::uint8_t> bytes, PictureRowSink& sink);

}  // namespace brontel
