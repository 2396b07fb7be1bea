/*
 * Measures WCAG contrast between colours using a per-channel linearisation table built once, and
 * turns a ratio into the two-decimal figure and level that are reported.
 */
#include "model/contrast_ratio.h"

#include <array>
#include <cmath>
#include <utility>

namespace brontel {
namespace {

double linearChannel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Every channel value linearised once: measuring a face looks up thousands of pixels.
const std::array<double, 256>& linearChannels() {
    // A function-local static is built on first use, and only once even with several threads.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (int i = 0; i < 256; ++i) values[static_cast<std::size_t>(i)] = linearChannel(i);
        return values;
    }();
    return table;
}

}  // namespace

double relativeLuminance(Colour colour) {
    const std::array<double, 256>& linear = linearChannels();
    // The channel masks ignore the high byte, so NoColour measures as black.
    return 0.2126 * linear[static_cast<std::size_t>(redOf(colour))] +
           0.7152 * linear[static_cast<std::size_t>(greenOf(colour))] +
           0.0722 * linear[static_cast<std::size_t>(blueOf(colour))];
}

double contrastRatio(double luminanceA, double luminanceB) {
    // The swap makes the argument order irrelevant and keeps the ratio at least 1.
    if (luminanceA < luminanceB) std::swap(luminanceA, luminanceB);
    return (luminanceA + 0.05) / (luminanceB + 0.05);
}

double contrastRatio(Colour a, Colour b) {
    return contrastRatio(relativeLuminance(a), relativeLuminance(b));
}

double reportedRatio(double ratio) {
    // Rounding error in the luminances is far below 1e-9 of a hundredth.
    constexpr double kRoundingError = 1e-9;
    // A computed 4.4999999999999 becomes 450.000000001 before the floor, so it reports 4.50;
    // 4.4999 still reports 4.49.
    return std::floor(ratio * 100.0 + kRoundingError) / 100.0;
}

bool isLargeText(int pixelHeight, bool bold) {
    constexpr int kLarge = 24;
    constexpr int kLargeBold = 19;  // the first whole pixel height from 18.5 up
    return pixelHeight >= kLarge || (bold && pixelHeight >= kLargeBold);
}

ContrastLevel contrastLevel(double reported, bool largeText) {
    if (reported >= kAAARatio) return ContrastLevel::AAA;
    if (reported >= kAARatio) return ContrastLevel::AA;
    // Size only matters below 4.5: a reported 3.2 is LargeTextAA for a large caption and
    // Insufficient otherwise.
    if (largeText && reported >= kLargeTextAARatio) return ContrastLevel::LargeTextAA;
    return ContrastLevel::Insufficient;
}

bool reachesAA(ContrastLevel level) {
    return level != ContrastLevel::Insufficient;
}

}  // namespace brontel
