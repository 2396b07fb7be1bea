#pragma once

#include "model/bytes.h"

// The largest pictures the limits allow, made for the benchmarks: the cases that once cost
// seconds and hundreds of megabytes.
namespace brontel::bench {

inline constexpr int kWide = 16384, kHigh = 3906;

// An RGBA PNG of kWide x kHigh bands and steps, compressed to a few hundred kilobytes.
Bytes largePng();

// A progressive colour JPEG whose full-band luminance scan comes `repeats` times.
Bytes progressiveJpeg(int width, int height, int repeats);

// A GIF whose logical screen is kWide x kHigh and whose one image is 16 x 16.
Bytes hugeScreenGif();

}  // namespace brontel::bench
