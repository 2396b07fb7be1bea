#pragma once

#include "model/bytes.h"

// The largest pictures the limits allow, made for the benchmarks: the cases that once cost
// seconds and hundreds of megabytes.
namespace brontel::bench {

inline constexpr int kWide = 16384, kHigh = 3906;

// An RGBA PNG of kWide x kHigh bands and steps, compressed to a few hundred kilobytes; also
// interlaced, whose seven passes come one after another, or translucent, its opacity in steps
// across it, so a face lays it over its background colour.
Bytes largePng(bool interlaced = false, bool translucent = false);

// An 8-bit bottom-up BMP of kWide x kHigh, one byte a pixel: 64 MB, near the file limit.
Bytes largeBmp();

// A 4-bit icon of kWide x kHigh with its mask: the largest bitmap entry the file limit allows.
Bytes largeIcon();

// A 256-colour PCX of kWide x kHigh whose run-length data holds no run: every byte a pixel.
Bytes largePcx();

// A progressive colour JPEG whose full-band luminance scan comes `repeats` times.
Bytes progressiveJpeg(int width, int height, int repeats);

// A GIF whose logical screen is kWide x kHigh and whose one image is 16 x 16.
Bytes hugeScreenGif();

}  // namespace brontel::bench
