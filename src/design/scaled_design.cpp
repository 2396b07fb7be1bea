/*
 * Multiplies a design's lengths by an integer factor for high-density drawing. It copies the
 * design and overwrites only the size and corner fields, each state's frame width and caption
 * shift, and the focus ring through scaledFocusRing. The theme only has its pixel ratio
 * multiplied.
 */
#include "design/scaled_design.h"

#include <cstdint>
#include <limits>

namespace brontel {
namespace {

// Multiplies in 64 bits and clamps to the int range, so 2000000000 times 2 gives INT_MAX rather
// than wrapping.
int scaled(int value, int factor) {
    const std::int64_t product = std::int64_t{value} * factor;
    constexpr std::int64_t low = std::numeric_limits<int>::min();
    constexpr std::int64_t high = std::numeric_limits<int>::max();
    return static_cast<int>(product < low ? low : (product > high ? high : product));
}

}  // namespace

Design scaledDesign(const Design& design, int factor) {
    Design result = design;
    result.width = scaled(design.width, factor);
    result.height = scaled(design.height, factor);
    result.cornerDiameter = scaled(design.cornerDiameter, factor);
    // Scaled only when set; an unset corner region stays unset.
    if (design.cornerRegion) {
        result.cornerRegion = RegionSize{scaled(design.cornerRegion->width, factor),
                                         scaled(design.cornerRegion->height, factor)};
    }
    for (StateDesign& state : result.states) {
        state.face.setFrameWidth(scaled(state.face.frameWidth(), factor));
        state.face.setCaptionShift(scaled(state.face.captionShift(), factor));
    }
    if (design.focusRing) result.focusRing = scaledFocusRing(*design.focusRing, factor);
    return result;
}

DesktopTheme scaledTheme(const DesktopTheme& theme, int factor) {
    DesktopTheme result = theme;
    result.pixelRatio = theme.pixelRatio * factor;
    return result;
}

}  // namespace brontel
