/*
 * Builds nine-patch PNG files. ninePatchGuidesOf works out, in scaled pixels, which columns and
 * rows stretch and where the caption may sit. encodeNinePatch frames the image with a one-pixel
 * guide border. It streams the framed image row by row into encodePngRows, so the bordered image
 * never exists whole.
 */
#include "export/nine_patch.h"

#include <cstdint>
#include <cstring>

#include "export/png_encoder.h"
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

// Both ends are cut to int. For example, a side of 200 with an inset of 16 gives {16, 184}. An
// inset past half the side leaves `to` below `from`, which both drawGuideRow and the row test read
// as no run.
GuideSpan inset(int side, std::int64_t by) {
    return {static_cast<int>(by), static_cast<int>(side - by)};
}

// A row of the border: transparent but for the guide's run, one pixel in from its ends.
void drawGuideRow(QImage& row, const std::optional<GuideSpan>& span) {
    row.fill(Qt::transparent);
    if (!span) return;
    // Each guide pixel sits one column right of the image column it marks, because column 0 of the
    // row is the left border.
    for (int x = span->from; x < span->to; ++x) row.setPixel(x + 1, 0, kGuide);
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
    // A content guide is kept only when the interior leaves at least one column and one row. For
    // example, an inset of 20 at scale 2 on a 40-high face gives 2 * 40 = 80, which equals the
    // height of 80, so no content guide is set.
    if (2 * content < width && 2 * content < height) {
        guides.contentX = inset(width, content);
        guides.contentY = inset(height, content);
    }
    return guides;
}

Bytes encodeNinePatch(const QImage& image, const NinePatchGuides& guides, int pixelRatio) {
    if (image.isNull()) return {};
    const QImage::Format format = pngRowFormat(true);
    const QImage pixels = image.convertToFormat(format);
    QImage top(pixels.width() + 2, 1, format);
    QImage bottom(top.size(), format);
    QImage row(top.size(), format);
    // A failed conversion or allocation gives the empty result.
    if (pixels.isNull() || top.isNull() || bottom.isNull() || row.isNull()) return {};
    drawGuideRow(top, guides.stretchX);
    drawGuideRow(bottom, guides.contentX);
    const auto inRun = [](const std::optional<GuideSpan>& span, int at) {
        return span && at >= span->from && at < span->to;
    };
    // Output row 0 and row `last` are the top and bottom guide rows, and each row y between them
    // carries image row y - 1.
    const int last = pixels.height() + 1;
    const std::size_t middleBytes = static_cast<std::size_t>(pixels.width()) * 4;
    return encodePngRows(top.size() + QSize(0, last), true, pixelRatio, [&](int y) -> const uchar* {
        if (y == 0) return top.constScanLine(0);
        if (y == last) return bottom.constScanLine(0);
        // The one buffer `row` serves every middle row. Its side pixels are rewritten and the
        // image row is copied between them each time. This relies on encodePngRows reading each
        // row before it asks for the next.
        row.setPixel(0, 0, inRun(guides.stretchY, y - 1) ? kGuide : 0);
        row.setPixel(row.width() - 1, 0, inRun(guides.contentY, y - 1) ? kGuide : 0);
        std::memcpy(row.scanLine(0) + 4, pixels.constScanLine(y - 1), middleBytes);
        return row.constScanLine(0);
    });
}

}  // namespace brontel
