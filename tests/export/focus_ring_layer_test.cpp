#include "export/focus_ring_layer.h"

#include <gtest/gtest.h>

#include <QImage>

namespace brontel {
namespace {

constexpr QRgb kFace = 0xFF336699;
constexpr QRgb kRing = 0xFF0000FF;  // the ring's colour as a surface pixel

FocusRing ringOf(int width, int inset, FocusRingStyle style = FocusRingStyle::Solid) {
    return FocusRing{0xFF0000, width, inset, style};  // 0x00BBGGRR: blue
}

QImage ringed(QSize size, const FocusRing& ring, const RoundedRegion& region,
              QImage::Format format = QImage::Format_RGB32) {
    QImage cell(size, format);
    cell.fill(kFace);
    drawFocusRing(cell, ring, region);
    return cell;
}

bool onRing(const QImage& cell, int x, int y) {
    return (cell.pixel(x, y) & 0xFFFFFFu) == (kRing & 0xFFFFFFu);
}

// Square corners: the ring is exactly the band from `inset` to `inset + width` pixels in from
// every edge, and nothing else changes.
TEST(FocusRingLayer, ASquareFaceGetsABandAtItsInset) {
    const QSize size(30, 20);
    const QImage cell = ringed(size, ringOf(3, 2), RoundedRegion(30, 20, 0));
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int depth = std::min({x, y, size.width() - 1 - x, size.height() - 1 - y});
            EXPECT_EQ(onRing(cell, x, y), depth >= 2 && depth < 5) << x << "," << y;
            if (!onRing(cell, x, y)) {
                EXPECT_EQ(cell.pixel(x, y), kFace);
            }
        }
    }
}

// Round corners: the ring lies inside the face's region, is symmetric, keeps its width along
// the sides, and closes around the corners (every row and column between its top and bottom
// bands crosses it on both sides).
TEST(FocusRingLayer, ARingFollowsTheRoundedCorners) {
    for (const auto [width, height, diameter, ringWidth, inset] :
         {std::array{80, 40, 30, 2, 3}, std::array{61, 33, 40, 1, 0}, std::array{50, 50, 50, 4, 8},
          std::array{90, 31, 300, 3, 1}}) {
        const RoundedRegion region(width, height, diameter);
        const QImage cell = ringed({width, height}, ringOf(ringWidth, inset), region);
        int ringPixels = 0;
        for (int y = 0; y < height; ++y) {
            bool left = false, right = false;
            for (int x = 0; x < width; ++x) {
                const bool on = onRing(cell, x, y);
                ringPixels += on;
                if (on) {
                    EXPECT_TRUE(region.contains(x, y)) << x << "," << y;
                }
                EXPECT_EQ(on, onRing(cell, width - 1 - x, y)) << x << "," << y;
                EXPECT_EQ(on, onRing(cell, x, height - 1 - y)) << x << "," << y;
                (x < width / 2 ? left : right) |= on;
            }
            if (y >= inset && y < height - inset) {
                EXPECT_TRUE(left && right) << "row " << y;
            }
        }
        EXPECT_GT(ringPixels, 0);
        // Mid-way along the top side the band is exactly `ringWidth` deep, `inset` in.
        for (int y = 0; y < height / 2; ++y) {
            const bool inBand = y >= inset && y < inset + ringWidth;
            EXPECT_EQ(onRing(cell, width / 2, y), inBand) << "column middle, row " << y;
        }
    }
}

// Dotted: squares as wide as the band, one on and one off, counted from the outer corners.
TEST(FocusRingLayer, ADottedRingAlternatesSquaresFromItsCorners) {
    const QImage cell =
        ringed({40, 20}, ringOf(2, 1, FocusRingStyle::Dotted), RoundedRegion(40, 20, 0));
    // Along the top band, columns 1..38: on for 1-2, off for 3-4, ... mirrored from the right.
    for (int x = 1; x <= 38; ++x) {
        const int fromCorner = std::min(x - 1, 38 - x);
        const bool expected = (fromCorner / 2) % 2 == 0;
        EXPECT_EQ(onRing(cell, x, 1), expected) << x;
        EXPECT_EQ(onRing(cell, x, 2), expected) << x;
        EXPECT_EQ(onRing(cell, x, 18), expected) << x;
    }
    EXPECT_TRUE(onRing(cell, 1, 1));
    EXPECT_TRUE(onRing(cell, 38, 18));
    EXPECT_FALSE(onRing(cell, 1, 3));  // the left band's second square is off
}

// The ring of a design drawn twice as large is the ring drawn at 1x, each pixel a 2 x 2 block.
TEST(FocusRingLayer, TwiceTheRingOnTwiceTheFaceIsTheRingEnlarged) {
    for (FocusRingStyle style : {FocusRingStyle::Solid, FocusRingStyle::Dotted}) {
        const FocusRing ring = ringOf(3, 2, style);
        const QImage once = ringed({37, 23}, ring, RoundedRegion(37, 23, 0));
        const QImage twice = ringed({74, 46}, scaledFocusRing(ring, 2), RoundedRegion(74, 46, 0));
        EXPECT_EQ(twice, once.scaled(74, 46));
    }
}

// A transparent cell keeps its alpha under the ring, so its corners stay smooth.
TEST(FocusRingLayer, RingPixelsKeepTheirAlpha) {
    QImage cell(20, 12, QImage::Format_ARGB32);
    cell.fill(qRgba(10, 20, 30, 77));
    drawFocusRing(cell, ringOf(1, 0), RoundedRegion(20, 12, 0));
    EXPECT_EQ(cell.pixel(0, 0), qRgba(0, 0, 255, 77));
    EXPECT_EQ(cell.pixel(5, 5), qRgba(10, 20, 30, 77));
}

// Corners applied at a smaller size clip the face there: the ring follows that outline, and
// the part of the cell the face does not cover gets none.
TEST(FocusRingLayer, ARingFollowsARegionSmallerThanTheCell) {
    const QImage cell = ringed({60, 30}, ringOf(2, 1), RoundedRegion(40, 30, 0));
    EXPECT_TRUE(onRing(cell, 38, 15));
    EXPECT_TRUE(onRing(cell, 37, 15));
    EXPECT_FALSE(onRing(cell, 36, 15));
    for (int x = 39; x < 60; ++x) EXPECT_FALSE(onRing(cell, x, 1)) << x;
}

}  // namespace
}  // namespace brontel
