#pragma once

#include <cstdint>
#include <span>

#include "render/picture/image_result.h"
#include "render/picture/row_sink.h"

namespace brontel {

// A 256-colour PCX file (one plane of 8 bits, run-length encoded, the palette after a 0x0C
// byte at the end) as an opaque RGB32 image.
ImageResult readPcx256(std::span<const std::uint8_t> bytes);

// A one-plane, one-bit PCX file as an opaque RGB32 image: 0 bits black, 1 bits white.
ImageResult readPcxMono(std::span<const std::uint8_t> bytes);

// The same pictures handed to `sink` a scan line at a time, never held whole. Nothing when
// every row was handed on, otherwise why the file is no picture.
std::optional<PictureError> readPcx256Rows(std::span<const std::uint8_t> bytes,
                                           PictureRowSink& sink);
std::optional<PictureError> readPcxMonoRows(std::span<const std::uint8_t> bytes,
                                            PictureRowSink& sink);

}  // namespace brontel
