/*
 * Makes straight-alpha pixels opaque over one background colour: flattenOver converts a whole
 * picture to ARGB32 and runs flattenRowOver on each scan line, and blendChannel is the per-channel
 * formula both rely on.
 */
#include "render/picture_blend.h"

#include <algorithm>
#include <cmath>

namespace brontel {
namespace {

constexpr float kOneIn255 = 1.0f / 255.0f;

QRgb blendPixel(QRgb pixel, Colour background) {
    const int alpha = qAlpha(pixel);
    // A fully opaque pixel comes back as it is, alpha byte included.
    if (alpha == 255) return pixel;
    // Nothing of the pixel shows: exactly the background (masked icon pixels are all such).
    if (alpha == 0) return qRgb(redOf(background), greenOf(background), blueOf(background));
    return qRgb(blendChannel(qRed(pixel), redOf(background), alpha),
                blendChannel(qGreen(pixel), greenOf(background), alpha),
                blendChannel(qBlue(pixel), blueOf(background), alpha));
}

}  // namespace

int blendChannel(int pixel, int background, int alpha) {
    // The weight is rounded to float before it is widened to double, so q keeps float rounding;
    // alpha 128 gives q near 0.502, and pixel 200 over background 0 gives trunc(100.39) = 100.
    const float weight = static_cast<float>(alpha) * kOneIn255;
    const double q = weight;
    const double mixed = std::trunc(pixel * q + background * (1.0 - q));
    return static_cast<int>(std::clamp(mixed, 0.0, 255.0));
}

void flattenRowOver(const QRgb* in, QRgb* out, int width, Colour background) {
    for (int x = 0; x < width; ++x) out[x] = blendPixel(in[x], background);
}

QImage flattenOver(const QImage& picture, Colour background) {
    // An image without alpha is returned unchanged, in its own format.
    if (!picture.hasAlphaChannel()) return picture;
    QImage straight = picture.convertToFormat(QImage::Format_ARGB32);
    QImage flat(straight.size(), QImage::Format_RGB32);
    if (straight.isNull() || flat.isNull()) return {};
    for (int y = 0; y < flat.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(flat.scanLine(y));
        flattenRowOver(in, out, flat.width(), background);
    }
    return flat;
}

}  // namespace brontel
