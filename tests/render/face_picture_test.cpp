/*
 * Tests how a face paints its picture: helpers give a face a back colour, encoded picture bytes
 * and a picture mode, render it at 270 x 220 with one theme, and compare pixels, bounds or whole
 * images. The cases cover bytes that fail to decode, a picture hiding any gradient, centred
 * placement, transparent PNG pixels blended with the back colour, a caption kept inside a frame,
 * partial repaints matching full paints, and a huge GIF screen painted under an address-space
 * limit. The limit test runs in a death-test child so the limit never reaches the rest of the
 * suite.
 */
#include "render/face_picture.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <cstdio>
#include <cstdlib>

#include "render/face_painter.h"
#include "render/picture/sample_pictures.h"
#include "render/picture_blend.h"
#include "render/picture_placement.h"
#include "render/surface.h"
#include "render/surface_ink.h"

namespace brontel {
namespace {

constexpr Colour kBack = 0xFFA8FF;
const QSize kFaceSize{270, 220};
const DesktopTheme kTheme;

// Saves through an in-memory QBuffer; a failed save is recorded as a test failure, but the bytes
// written so far are still returned.
Bytes encoded(const QImage& image, const char* format) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return Bytes(data.begin(), data.end());
}

Bytes bmpOf(QSize size, QRgb colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return encoded(image, "BMP");
}

// The picture bytes are moved into the style, so the caller's buffer is left unspecified.
Face faceWith(Bytes picture, int pictureMode) {
    Face face;
    face.style.setBackColour(kBack);
    face.style.setPicture(std::move(picture));
    face.style.setPictureMode(pictureMode);
    return face;
}

QImage render(Face& face) {
    return renderFace(face, kFaceSize, kTheme);
}

// The first paint must both show only the back colour and clear the picture bytes. The second
// paint therefore has no picture and shows the gradient from colour 1 (black) at the top to a
// different colour at the bottom.
TEST(FacePicture, BytesThatAreNoPictureAreDroppedAfterOnePaint) {
    const std::string text = "not a picture, only some text";
    Face face = faceWith(Bytes(text.begin(), text.end()), 2);
    face.style.setGradientMode(1);
    face.style.setGradientColour1(0x000000);
    face.style.setGradientColour2(0xFFFFFF);

    const QImage first = render(face);
    EXPECT_TRUE(face.style.picture().empty());
    QImage plain(kFaceSize, QImage::Format_RGB32);
    plain.fill(surfacePixel(kBack));
    EXPECT_EQ(first, plain) << "the failed paint shows the background colour only";

    const QImage second = render(face);
    EXPECT_EQ(second.pixel(0, 0), surfacePixel(0x000000)) << "the gradient shows from now on";
    EXPECT_NE(second.pixel(0, 219), second.pixel(0, 0));
}

TEST(FacePicture, APictureHidesTheGradientInEveryMode) {
    // Gradient mode 5 is set on only one face of each pair; for modes 0 to 2 the two renders must
    // be identical.
    for (int mode : {0, 1, 2}) {
        Face withGradient = faceWith(bmpOf({30, 20}, qRgb(9, 99, 199)), mode);
        withGradient.style.setGradientMode(5);
        // Copies the bytes out of the first face so both faces decode the same data.
        Face without = faceWith(withGradient.style.picture(), mode);
        EXPECT_EQ(render(withGradient), render(without)) << "mode " << mode;
    }
}

TEST(FacePicture, CentredPictureLeavesTheBackgroundAround) {
    Face face = faceWith(bmpOf({300, 300}, qRgb(9, 99, 199)), 2);
    const QImage image = render(face);
    // A 300 x 300 picture in a 270 x 220 face is expected at x 25, 219 pixels square; 25 is (270 -
    // 219) / 2 rounded down.
    const QRect placed = centredPlacement({300, 300}, QRect(QPoint(0, 0), kFaceSize));
    EXPECT_EQ(placed, QRect(25, 0, 219, 219));
    // The picture colour must fill exactly the placed rectangle, and nothing outside it may differ
    // from the back colour.
    EXPECT_EQ(test::colourBounds(image, qRgb(9, 99, 199)), placed);
    EXPECT_EQ(test::inkBounds(image, surfacePixel(kBack)), placed);
}

TEST(FacePicture, TransparentPngPixelsShowTheCurrentBackgroundColour) {
    QImage png(2, 2, QImage::Format_ARGB32);
    png.fill(qRgba(0, 0, 0, 0));
    // A single pixel at alpha 51 out of 255; every other pixel is fully transparent.
    png.setPixel(1, 1, qRgba(10, 200, 0, 51));
    Face face = faceWith(encoded(png, "PNG"), 0);
    EXPECT_EQ(render(face).pixel(0, 0), surfacePixel(0xFFA8FF));
    // Each channel is blended with the matching channel of 0xFFA8FF: 255, 168 and 255.
    EXPECT_EQ(colourOfPixel(render(face).pixel(1, 1)),
              rgb(blendChannel(10, 255, 51), blendChannel(200, 168, 51), blendChannel(0, 255, 51)));

    face.style.setBackColour(0x00FF00);  // the decoded picture stays; the blend is redone
    EXPECT_EQ(render(face).pixel(0, 0), surfacePixel(0x00FF00));
}

// Where two paints of the same face size differ.
QRect differenceBounds(const QImage& a, const QImage& b) {
    // Unions a 1 x 1 rectangle for each differing pixel, so identical images give an empty QRect;
    // b must be at least as large as a.
    QRect bounds;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

Face framedCaptionFace(std::string caption) {
    // A 64 x 64 picture in mode 1 inside a 12-pixel gradient frame, with a shadowed caption.
    Face face = faceWith(bmpOf({64, 64}, qRgb(9, 99, 199)), 1);
    face.style.setBorder(border::GradientFrame);
    face.style.setFrameWidth(12);
    face.style.setTextEffect(static_cast<int>(TextEffect::Shadow));
    face.style.setCaption(std::move(caption));
    return face;
}

TEST(FacePicture, CaptionLiesOverThePictureInsideTheFrameOnly) {
    Face plain = framedCaptionFace("");
    Face captioned = framedCaptionFace("正常按钮文字正常按钮文字正常按钮文字正常按钮文字");
    // The face shrunk by the frame width on each side: 246 x 196 pixels starting at (12, 12).
    const QRect interior = QRect(QPoint(0, 0), kFaceSize).adjusted(12, 12, -12, -12);
    const QRect changed = differenceBounds(render(plain), render(captioned));
    EXPECT_LE(changed.left(), interior.left() + 3) << "the long line runs past both edges";
    EXPECT_GE(changed.right(), interior.right() - 3);
    EXPECT_TRUE(interior.contains(changed));
}

TEST(FacePicture, PartialRepaintMatchesTheFullPaint) {
    // One picture per mode, sized against the 270 x 220 face: narrower, much smaller, and larger
    // in both directions.
    const std::pair<int, QSize> pictures[] = {{0, {200, 90}}, {1, {64, 64}}, {2, {700, 500}}};
    const QRect areas[] = {{0, 0, 40, 40}, {100, 80, 77, 33}, {30, 200, 240, 20}};
    for (const auto& [mode, size] : pictures) {
        QImage picture(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) picture.setPixel(x, y, qRgb(x, y, x ^ y));
        Face face = faceWith(encoded(picture, "BMP"), mode);
        face.style.setCaption("正常按钮文字");
        face.style.setTextEffect(static_cast<int>(TextEffect::Embossed));
        const QImage full = render(face);
        for (const QRect& area : areas) {
            QImage part(kFaceSize, QImage::Format_RGB32);
            part.fill(0xFF123456u);
            renderFace(face, part, area, kTheme);
            EXPECT_EQ(part.copy(area), full.copy(area)) << "mode " << mode;
            EXPECT_EQ(test::inkBounds(part, 0xFF123456u), area) << "mode " << mode;
        }
    }
}

// Multiplies the first field of /proc/self/statm, the total program size in pages, by the page
// size; gives 0 if the file cannot be read.
std::size_t addressSpaceInUse() {
    long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
        std::fclose(statm);
    }
    return static_cast<std::size_t>(pages) * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// Paints `face` with 48 MiB of address space to spare and exits with 0 when `check` holds
// for the result.
template <typename Check>
void paintUnderLimit(Face& face, Check check) {
    // The soft limit is current use plus 48 MiB (50,331,648 bytes); the hard limit stays infinite.
    const rlimit limit{addressSpaceInUse() + (std::size_t{48} << 20), RLIM_INFINITY};
    setrlimit(RLIMIT_AS, &limit);
    const QImage image = render(face);
    // _Exit skips destructors and atexit handlers in the child, and the exit code alone carries
    // the result to EXPECT_EXIT.
    std::_Exit(check(image) ? 0 : 1);
}

// A GIF of the largest screen holding an 8 x 8 image: a face draws it while holding no more
// than the first image and what it shows, where the whole screen's raster took 256 MB.
TEST(FacePicture, HugeGifScreenIsDrawnWithoutItsRaster) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's shadow memory makes an address-space limit meaningless";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizer's shadow memory makes an address-space limit meaningless";
#endif
#endif
    const QImage image = samples::indexedPattern(8, 8, 4);
    samples::GifLayout layout;
    // 16384 x 3906 is the largest size the picture limits accept (see PictureLimits); one more row
    // is TooLarge.
    layout.screen = QSize(16384, 3906);
    layout.backgroundIndex = 3;
    const Bytes file = samples::gifFile(image, layout);
    // The screen background is palette entry 3, matching backgroundIndex.
    const QRgb screen = image.color(3);
    for (const int mode : {0, 1, 2}) {
        Face face = faceWith(file, mode);
        // Each mode runs in its own child, so the address-space limit never outlives one paint.
        EXPECT_EXIT(
            paintUnderLimit(face,
                            [&](const QImage& painted) {
                                // The face centre (135, 110) must show the screen background in
                                // every mode. Outside mode 2 the top-left pixel must also be the
                                // image's first pixel.
                                return (mode == 2 || painted.pixel(0, 0) == image.pixel(0, 0)) &&
                                       painted.pixel(135, 110) == screen;
                            }),
            ::testing::ExitedWithCode(0), "")
            << "mode " << mode;
    }
}

}  // namespace
}  // namespace brontel
