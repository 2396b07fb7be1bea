#include "export/nine_patch.h"

#include <cstdint>
#include <cstring>

#include "render/colour_list.h"
#include "render/desktop_edge.h"

namespace brontel {
namespace {

constexpr QRgb kGuide = 0xFF000000;

// How far the face's interior lies inside each side at scale 1: its desktop edge, and its
// gradient frame when one is drawn. In 64 bits, since the frame field takes any width.
std::int64_t interiorInset(const FaceStyle& face) {
    const bool framed =
        face.border() == border::GradientFrame && frameColourList(face).makesGradient();
    return std::int64_t{edgeWidth(face.border())} + (framed ? face.frameWidth() : 0);
}

GuideSpan inset(int side, std::int64_t by) {
    return {static_cast<int>(by), static_cast<int>(side - by)};
}

void drawRun(QImage& image, QPoint start, QPoint step, const GuideSpan& span) {
    for (int i = span.from; i < span.to; ++i) {
        image.setPixel(start + step * (i + 1), kGuide);
    }
}

}  // namespace

NinePatchGuides ninePatchGuidesOf(const ButtonLook& look, const SkinStretch& stretch,
                                  ButtonState state, int scale) {
    const int width = look.width * scale;
    const int height = look.height * scale;
    NinePatchGuides guides;
    guides.stretchX = inset(width, std::int64_t{stretch.slice} * scale);
    guides.stretchY = inset(height, std::int64_t{stretch.slice} * scale);
    const std::int64_t content = interiorInset(look.faces[indexOf(state)]) * scale;
    if (2 * content < width && 2 * content < height) {
        guides.contentX = inset(width, content);
        guides.contentY = inset(height, content);
    }
    return guides;
}

QImage ninePatchImage(const QImage& image, const NinePatchGuides& guides) {
    if (image.isNull()) return {};
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    QImage result(pixels.width() + 2, pixels.height() + 2, QImage::Format_ARGB32);
    if (pixels.isNull() || result.isNull()) return {};
    result.fill(Qt::transparent);
    const auto rowBytes = static_cast<std::size_t>(pixels.width()) * sizeof(QRgb);
    for (int y = 0; y < pixels.height(); ++y) {
        std::memcpy(result.scanLine(y + 1) + sizeof(QRgb), pixels.constScanLine(y), rowBytes);
    }
    const int right = result.width() - 1;
    const int bottom = result.height() - 1;
    drawRun(result, {0, 0}, {1, 0}, guides.stretchX);
    drawRun(result, {0, 0}, {0, 1}, guides.stretchY);
    if (guides.contentX) drawRun(result, {0, bottom}, {1, 0}, *guides.contentX);
    if (guides.contentY) drawRun(result, {right, 0}, {0, 1}, *guides.contentY);
    return result;
}

}  // namespace brontel
