#pragma once

#include "model/colour.h"

namespace brontel {

// Contrast as WCAG 2.x measures it, between colours of the sRGB screen.

// Relative luminance of a colour's low 24 bits: 0 for black, 1 for white. Each channel is
// linearised with the 0.04045 threshold, then weighted 0.2126 red, 0.7152 green, 0.0722 blue.
double relativeLuminance(Colour colour);

// (L1 + 0.05) / (L2 + 0.05), L1 the lighter: from 1 (equal) to 21 (black on white).
double contrastRatio(double luminanceA, double luminanceB);
double contrastRatio(Colour a, Colour b);

// A ratio as it is reported and judged: truncated to two decimals, never rounded up. A
// ratio that lies on a hundredth but was computed a hair below it keeps that hundredth.
double reportedRatio(double ratio);

// Text at least this large, at the design's own size, needs only the large-text ratio:
// 24 pixels, or 18.5 pixels when bold (18 and 14 points).
bool isLargeText(int pixelHeight, bool bold);

// The levels text can reach. A large caption reaches AA from 3:1.
enum class ContrastLevel { AAA, AA, LargeTextAA, Insufficient };

inline constexpr double kAAARatio = 7.0;
inline constexpr double kAARatio = 4.5;
inline constexpr double kLargeTextAARatio = 3.0;
// What the outline of a control needs against what surrounds it to be seen.
inline constexpr double kNonTextRatio = 3.0;

// The level of a reported ratio.
ContrastLevel contrastLevel(double reported, bool largeText);

// Whether the level is AA or better for text of that size.
bool reachesAA(ContrastLevel level);

}  // namespace brontel
