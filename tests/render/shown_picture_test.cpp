/*
 * Tests that the part of a picture decodeShownPicture keeps for a face, given its placement mode,
 * interior, pixel ratio and background, draws exactly what the whole decoded picture draws. It
 * also tests when servesNeed accepts a kept picture for another need. painted gives each draw a
 * fresh surface in a sentinel colour and a region starting as the whole interior, so the two draws
 * can be compared pixel for pixel along with what each left uncovered.
 */
#include "render/shown_picture.h"

#include <gtest/gtest.h>

#include <QRegion>

#include "render/picture/image_compare.h"
#include "render/picture/sample_pictures.h"
#include "render/picture_layer.h"

namespace brontel {
namespace {

// A picture with straight alpha running through every level, so blends differ by background.
QImage translucentPattern(int width, int height) {
    // Alpha is (x + 3y) & 255, so a 500 × 400 picture passes through every level many times.
    QImage image = samples::rgbPattern(width, height).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = (row[x] & 0xFFFFFF) | QRgb((x + 3 * y) & 255) << 24;
    }
    return image;
}

struct Painted {
    QImage surface;
    QRegion uncovered;
};

Painted painted(const QRect& interior, QSize surfaceSize,
                const std::function<void(QImage&, QRegion&)>& draw) {
    // The region starts as the whole interior, and the draw callback removes what it covers.
    Painted result{QImage(surfaceSize, QImage::Format_RGB32), QRegion(interior)};
    result.surface.fill(qRgb(1, 2, 3));
    draw(result.surface, result.uncovered);
    return result;
}

// What a face keeps must draw exactly what the whole decoded picture draws, in every
// placement, at both pixel ratios, for pictures smaller and larger than the face, opaque or
// translucent; the whole picture through drawPictureLayer is the oracle.
TEST(ShownPicture, DrawsExactlyWhatTheWholePictureDraws) {
    const QImage pictures[] = {samples::rgbPattern(100, 80),  samples::rgbPattern(300, 300),
                               samples::rgbPattern(64, 64),   samples::rgbPattern(1000, 50),
                               samples::rgbPattern(271, 221), translucentPattern(500, 400),
                               translucentPattern(40, 30)};
    const Colour background = 0x30A0F0;
    for (const QImage& source : pictures) {
        const bool alpha = source.hasAlphaChannel();
        // Translucent pictures go through PNG, whose default colour type keeps alpha; opaque ones
        // use the default 24-bit BMP.
        const Bytes file = alpha ? samples::pngFile(source) : samples::bmpFile(source);
        const auto whole = decodePicture(file);
        ASSERT_TRUE(whole);
        for (const int ratio : {1, 2}) {
            for (const QSize inner : {QSize(270, 220), QSize(200, 100), QSize(7, 5)}) {
                // The interior's offset and size scale with the ratio, as device pixels.
                const QRect interior(QPoint(3, 4) * ratio, inner * ratio);
                const QSize surfaceSize = (inner + QSize(6, 8)) * ratio;
                // The clip drops one device-pixel strip at the top and one at the right, so
                // drawing cut short by the clip is tested too.
                const QRect clip = interior.adjusted(0, ratio, -ratio, 0);
                for (const int mode : {0, 1, 2}) {
                    const PictureNeed need{mode, interior.size(), ratio, background};
                    const auto shown = decodeShownPicture(file, need);
                    ASSERT_TRUE(std::holds_alternative<ShownPicture>(shown));
                    const auto& kept = std::get<ShownPicture>(shown);
                    EXPECT_TRUE(servesNeed(kept, need));
                    const Painted want = painted(interior, surfaceSize, [&](QImage& s, QRegion& u) {
                        drawPictureLayer(s, *whole, mode, interior, clip, u, background, ratio);
                    });
                    const Painted got = painted(interior, surfaceSize, [&](QImage& s, QRegion& u) {
                        drawShownPicture(s, kept, mode, interior, clip, u, background, ratio);
                    });
                    const std::string name =
                        std::to_string(source.width()) + "x" + std::to_string(source.height()) +
                        " mode " + std::to_string(mode) + " ratio " + std::to_string(ratio) +
                        " in " + std::to_string(inner.width());
                    EXPECT_TRUE(samePixels(got.surface, want.surface)) << name;
                    // Only the part inside the clip is compared, since neither draw can cover
                    // anything beyond it.
                    EXPECT_EQ(got.uncovered & clip, want.uncovered & clip) << name;
                }
            }
        }
    }
}

// A shrunk translucent picture was laid over one background: it serves that one only. An
// opaque one serves any, and a part serves every placement that does not shrink.
TEST(ShownPicture, ServesOnlyTheNeedsItWasMadeFor) {
    const Bytes translucent = samples::pngFile(translucentPattern(500, 400));
    const Bytes opaque =
        samples::pngFile(samples::rgbPattern(500, 400).convertToFormat(QImage::Format_ARGB32));
    // Mode 2 over a 270 × 220 interior shrinks the 500 × 400 picture, blended over white.
    const PictureNeed centred{2, QSize(270, 220), 1, 0xFFFFFF};
    PictureNeed otherColour = centred;
    otherColour.background = 0x000000;
    PictureNeed otherInterior = centred;
    // Ten pixels narrower: a shrunk picture is tied to the exact interior it was made for.
    otherInterior.interior = QSize(260, 220);
    const auto shrunk = std::get<ShownPicture>(decodeShownPicture(translucent, centred));
    EXPECT_TRUE(servesNeed(shrunk, centred));
    EXPECT_FALSE(servesNeed(shrunk, otherColour));
    EXPECT_FALSE(servesNeed(shrunk, otherInterior));
    const auto opaqueShrunk = std::get<ShownPicture>(decodeShownPicture(opaque, centred));
    EXPECT_TRUE(servesNeed(opaqueShrunk, otherColour));
    const PictureNeed tiled{1, QSize(200, 100), 1, 0};
    const auto part = std::get<ShownPicture>(decodeShownPicture(translucent, tiled));
    EXPECT_TRUE(servesNeed(part, PictureNeed{0, QSize(270, 220), 1, 0x123456}));
    // 540 × 440 at ratio 2 is the same 270 × 220 interior in device pixels.
    EXPECT_TRUE(servesNeed(part, PictureNeed{0, QSize(540, 440), 2, 0}));
    EXPECT_FALSE(servesNeed(part, centred));
}

}  // namespace
}  // namespace brontel
