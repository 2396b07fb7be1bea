/*
 * Paints a focus ring into a 32-bit cell one row at a time. For each row it takes the span inside
 * an outer outline inset from the face and the span inside an inner outline inset further by the
 * ring's width, then paints the pixels between them. A dotted ring filters those pixels through a
 * checker of squares counted from the ring's outer edges. Painting replaces only the colour bits
 * and leaves alpha untouched.
 */
#include "export/focus_ring_layer.h"

#include <algorithm>
#include <cstdint>

#include "render/surface.h"

namespace brontel {
namespace {

// The face's outline drawn `depth` pixels in from every side, cut to the cell.
class InsetOutline {
public:
    // Each side shrinks by depth and the corner diameter by 2*depth, never below 0; for example, a
    // 40x20 face with corner 10 at depth 2 becomes 36x16 with corner 6.
    InsetOutline(const RoundedRegion& face, QSize cell, int depth)
        : region_(face.width() - 2 * depth, face.height() - 2 * depth,
                  std::max(face.cornerDiameter() - 2 * depth, 0)),
          depth_(depth),
          right_(cell.width() - depth),
          bottom_(cell.height() - depth) {}

    RegionSpan rowSpan(int y) const {
        // Rows outside the inset band, and spans beyond the cell's right inset, are clipped away.
        if (y < depth_ || y >= bottom_) return {};
        const RegionSpan span = region_.rowSpan(y - depth_);
        return {std::max(span.left + depth_, depth_), std::min(span.right + depth_, right_)};
    }

private:
    RoundedRegion region_;
    int depth_;
    int right_;
    int bottom_;
};

// Where a dotted ring's squares are counted from: the nearer outer edge along each axis.
struct DotGrid {
    int left, top, right, bottom, size;

    bool isOn(int x, int y) const {
        // Squares are counted from the nearer edge along each axis. When across plus down is even
        // the pixel is on, which gives a checker pattern.
        const int across = std::min(x - left, right - x) / size;
        const int down = std::min(y - top, bottom - y) / size;
        return (across + down) % 2 == 0;
    }
};

void paintSpan(QRgb* row, int from, int to, QRgb colour, int y, const DotGrid* dots) {
    for (int x = from; x < to; ++x) {
        if (dots == nullptr || dots->isOn(x, y)) row[x] = (row[x] & 0xFF000000u) | colour;
    }
}

}  // namespace

void drawFocusRing(QImage& cell, const FocusRing& ring, const RoundedRegion& faceRegion) {
    // Null or non-32-bit cells, and rings of width 0 or less, are left unchanged.
    if (cell.isNull() || cell.depth() != 32 || ring.width <= 0) return;
    const InsetOutline outer(faceRegion, cell.size(), ring.inset);
    const InsetOutline inner(faceRegion, cell.size(), ring.inset + ring.width);
    const DotGrid grid{ring.inset, ring.inset,
                       std::min(cell.width(), faceRegion.width()) - 1 - ring.inset,
                       std::min(cell.height(), faceRegion.height()) - 1 - ring.inset, ring.width};
    const DotGrid* dots = ring.style == FocusRingStyle::Dotted ? &grid : nullptr;
    const QRgb colour = surfacePixel(ring.colour) & 0x00FFFFFFu;
    for (int y = 0; y < cell.height(); ++y) {
        const RegionSpan out = outer.rowSpan(y);
        if (out.isEmpty()) continue;
        const RegionSpan in = inner.rowSpan(y);
        auto* row = reinterpret_cast<QRgb*>(cell.scanLine(y));
        // On rows past the inner outline, the top and bottom bands, the whole outer span is ring.
        if (in.isEmpty()) {
            paintSpan(row, out.left, out.right, colour, y, dots);
            continue;
        }
        // The clamps keep each side piece within the outer span when the inner span pokes past it.
        paintSpan(row, out.left, std::min(in.left, out.right), colour, y, dots);
        paintSpan(row, std::max(in.right, out.left), out.right, colour, y, dots);
    }
}

}  // namespace brontel
