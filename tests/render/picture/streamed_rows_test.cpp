/*
 * Checks that every picture reader streams rows correctly, over a list of BMP, icon, cursor, PCX
 * and interlaced PNG variants. Each variant pairs a generated file with the image its reader must
 * produce. CheckingSink rebuilds the picture from the rows streamPicture hands on and records how
 * they arrived, so the first test can check row order, per-pixel count and pixels together. The
 * second test uses each variant's expected image as the whole picture: drawing it through
 * drawPictureLayer must match drawing what decodeShownPicture kept through drawShownPicture.
 */
#include <gtest/gtest.h>

#include <QRegion>
#include <string>
#include <vector>

#include "render/decoded_picture.h"
#include "render/picture/image_compare.h"
#include "render/picture/row_sink.h"
#include "render/picture/sample_pictures.h"
#include "render/picture_layer.h"
#include "render/shown_picture.h"

namespace brontel {
namespace {

using samples::BmpLayout;
using samples::PngLayout;

// One file of a format's variant and the picture its reader must give.
struct Variant {
    std::string name;
    Bytes file;
    QImage expected;
};

// Keeps the pattern's colours and sets alpha to (x × 9 + y) & 255, so alpha varies along rows and
// down columns.
QImage translucent(int width, int height) {
    QImage image = samples::rgbPattern(width, height).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, (image.pixel(x, y) & 0xFFFFFF) | QRgb((x * 9 + y) & 255) << 24);
    }
    return image;
}

// An icon entry's source: pixels of alpha 0 are masked out. Index 1 of an indexed one is.
QImage iconSource(int bits, QSize size) {
    // Making colour 1 fully transparent means every pixel of index 1 is masked when the icon is
    // written.
    if (bits <= 8) {
        QImage image = samples::indexedPattern(size.width(), size.height(), 1 << bits);
        image.setColor(1, qRgba(0, 0, 0, 0));
        return image;
    }
    QImage image =
        samples::rgbPattern(size.width(), size.height()).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // Every pixel where (x + 2y) is a multiple of 7 becomes transparent black, so the mask
            // has scattered holes.
            if ((x + 2 * y) % 7 == 0) image.setPixel(x, y, 0);
        }
    }
    return image;
}

// Masked pixels transparent black, the others opaque, as an icon's bitmap entry reads.
QImage iconExpected(const QImage& source) {
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            // Kept pixels are forced opaque, because a bitmap entry's visibility comes from its
            // mask alone.
            image.setPixel(x, y, qAlpha(c) == 0 ? 0 : c | 0xFF000000);
        }
    }
    return image;
}

// Bands of one index, padded with index 0: the run-length data runs across scan lines.
QImage bands(int width, int height) {
    QImage image = samples::indexedPattern(width, height, 4);
    for (int y = 0; y < height; ++y) {
        // Rows alternate in groups of four between index 0 and index 3: rows 0 to 3 are 0, rows 4
        // to 7 are 3, and so on.
        for (int x = 0; x < width; ++x) image.setPixel(x, y, y / 4 % 2 ? 3 : 0);
    }
    return image;
}

std::vector<Variant> variants() {
    std::vector<Variant> all;
    const QSize size(37, 23);
    for (const int bits : {1, 4, 8, 24, 32}) {
        for (const bool topDown : {false, true}) {
            for (const int header : {12, 40, 124}) {
                // Of the 30 combinations, the 5 top-down ones with the 12-byte header are skipped,
                // leaving 25 BMP variants.
                if (header == 12 && topDown) continue;  // the old header's height is unsigned
                const QImage source = bits <= 8 ? samples::indexedPattern(37, 23, 1 << bits)
                                                : samples::rgbPattern(37, 23);
                all.push_back({"bmp " + std::to_string(bits) + " bits, header " +
                                   std::to_string(header) + (topDown ? ", top-down" : ""),
                               samples::bmpFile(source, BmpLayout{bits, header, topDown, 0}),
                               source.convertToFormat(QImage::Format_RGB32)});
            }
        }
    }
    for (const int bits : {1, 4, 8, 24, 32}) {
        const QImage source = iconSource(bits, QSize(29, 21));
        all.push_back({"icon " + std::to_string(bits) + " bits",
                       samples::iconFile({{source, bits}}), iconExpected(source)});
    }
    const QImage pngEntry = translucent(40, 33);
    // The braces fill image, bitsPerPixel and asPng in turn, so this entry is stored as PNG.
    all.push_back(
        {"icon with an interlaced PNG entry", samples::iconFile({{pngEntry, 32, true}}), pngEntry});
    const QImage cursor = iconSource(32, QSize(16, 16));
    all.push_back({"cursor", samples::iconFile({{cursor, 32}}, true), iconExpected(cursor)});
    const QImage indexed = samples::indexedPattern(size.width(), size.height(), 256);
    all.push_back({"pcx 256 colours", samples::pcx256File(indexed),
                   indexed.convertToFormat(QImage::Format_RGB32)});
    const QImage banded = bands(25, 19);
    all.push_back({"pcx of runs across lines", samples::pcx256File(banded),
                   banded.convertToFormat(QImage::Format_RGB32)});
    const QImage mono = samples::indexedPattern(size.width(), size.height(), 2);
    QImage monoExpected = mono;
    // The expected colours are fixed at black for 0 and white for 1, whatever the pattern's own
    // table holds.
    monoExpected.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    all.push_back({"pcx black and white", samples::pcxMonoFile(mono),
                   monoExpected.convertToFormat(QImage::Format_RGB32)});
    // Interlaced sizes whose passes are partly empty, and ones that fill all seven.
    for (const QSize pngSize :
         {QSize(1, 1), QSize(2, 3), QSize(5, 1), QSize(9, 7), QSize(41, 37)}) {
        const QImage source = translucent(pngSize.width(), pngSize.height());
        all.push_back({"interlaced png " + std::to_string(pngSize.width()) + "x" +
                           std::to_string(pngSize.height()),
                       samples::pngFile(source, PngLayout{6, 8, true}), source});
    }
    const QImage palette = samples::indexedPattern(33, 29, 16);
    all.push_back({"interlaced png of 4-bit palette", samples::pngFile(palette, {3, 4, true}),
                   palette.convertToFormat(QImage::Format_ARGB32)});
    const QImage opaque = samples::rgbPattern(30, 26).convertToFormat(QImage::Format_ARGB32);
    all.push_back(
        {"interlaced png of 16-bit RGB", samples::pngFile(opaque, {2, 16, true}), opaque});
    return all;
}

// Rebuilds the picture from what a reader hands on, checking the order rows come in: whole
// rows top to bottom, each once, or spaced rows giving every pixel once.
class CheckingSink : public PictureRowSink {
public:
    // Allocates the rebuilt picture and one zeroed counter per pixel; every later row adds to
    // these counters.
    bool begin(QSize size, bool alpha) override {
        image_ = QImage(size, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        given_.assign(
            static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height()), 0);
        return true;
    }

    void row(int y, const QRgb* pixels) override {
        wholeRows_ = true;
        // Whole rows must come as 0, 1, 2 and so on; any skipped or repeated y is recorded.
        if (y != nextRow_++) outOfOrder_ = true;
        for (int x = 0; x < image_.width(); ++x) give(x, y, pixels[x]);
    }

    void spacedRow(int y, int firstX, int step, const QRgb* pixels, int count) override {
        spacedRows_ = true;
        // Pixel i lands at firstX + i × step, so firstX 1, step 2 and count 3 fill x 1, 3 and 5.
        for (int i = 0; i < count; ++i) give(firstX + i * step, y, pixels[i]);
    }

    testing::AssertionResult wellOrdered() const {
        if (wholeRows_ && spacedRows_) return testing::AssertionFailure() << "rows of both kinds";
        if (outOfOrder_) return testing::AssertionFailure() << "rows out of order";
        // A count of 0 means a pixel was never given, and 2 or more means it was given again.
        for (const int count : given_) {
            if (count != 1) return testing::AssertionFailure() << "a pixel given " << count;
        }
        return testing::AssertionSuccess();
    }

    const QImage& image() const { return image_; }

private:
    void give(int x, int y, QRgb pixel) {
        image_.setPixel(x, y, pixel);
        // Counters are stored row by row, y × width + x.
        ++given_[static_cast<std::size_t>(y) * static_cast<std::size_t>(image_.width()) +
                 static_cast<std::size_t>(x)];
    }

    QImage image_;
    std::vector<int> given_;
    int nextRow_ = 0;
    bool wholeRows_ = false, spacedRows_ = false, outOfOrder_ = false;
};

// Every reader hands on each pixel once, in order, and the pixels are the file's.
TEST(StreamedRows, EveryFormatHandsOnItsPixelsOnceInOrder) {
    for (const Variant& variant : variants()) {
        CheckingSink sink;
        const PictureStreamResult result = streamPicture(variant.file, sink);
        // Decoding succeeded only if the result holds a PictureKind.
        ASSERT_TRUE(std::holds_alternative<PictureKind>(result)) << variant.name;
        EXPECT_TRUE(sink.wellOrdered()) << variant.name;
        EXPECT_TRUE(samePixels(sink.image(), variant.expected)) << variant.name;
        EXPECT_EQ(sink.image().hasAlphaChannel(), variant.expected.hasAlphaChannel())
            << variant.name;
    }
}

// What a face keeps from the streamed rows draws exactly what the whole raster drew, shrunk,
// centred, at the top left and tiled, at both pixel ratios.
TEST(StreamedRows, FacesDrawWhatTheWholeRasterDrew) {
    const Colour background = 0x2080C0;
    for (const Variant& variant : variants()) {
        // A throwaway sink serves only to get the kind the reader reports.
        const auto kind = std::get<PictureKind>([&] {
            CheckingSink sink;
            return streamPicture(variant.file, sink);
        }());
        // The expected image stands as the whole decoded picture, the oracle the kept one is drawn
        // against.
        const DecodedPicture whole{kind, variant.expected};
        for (const int ratio : {1, 2}) {
            for (const QSize inner : {QSize(13, 9), QSize(60, 50)}) {
                for (const int mode : {0, 1, 2}) {
                    // The interior sits at (2, 3), and the surface below adds 4 and 6 so equal
                    // margins surround it.
                    const QRect interior(QPoint(2, 3), inner * ratio);
                    const PictureNeed need{mode, interior.size(), ratio, background};
                    const auto shown = decodeShownPicture(variant.file, need);
                    ASSERT_TRUE(std::holds_alternative<ShownPicture>(shown)) << variant.name;
                    QImage want(interior.size() + QSize(4, 6), QImage::Format_RGB32);
                    // The odd fill colour shows any pixel drawn outside the interior or left
                    // undrawn.
                    want.fill(qRgb(1, 2, 3));
                    QImage got = want;
                    QRegion wantUncovered(interior), gotUncovered(interior);
                    drawPictureLayer(want, whole, mode, interior, interior, wantUncovered,
                                     background, ratio);
                    drawShownPicture(got, std::get<ShownPicture>(shown), mode, interior, interior,
                                     gotUncovered, background, ratio);
                    const std::string name = variant.name + ", mode " + std::to_string(mode) +
                                             ", ratio " + std::to_string(ratio) + ", interior " +
                                             std::to_string(inner.width());
                    EXPECT_TRUE(samePixels(got, want)) << name;
                    // Both draws must also leave the same part of the interior uncovered.
                    EXPECT_EQ(gotUncovered, wantUncovered) << name;
                }
            }
        }
    }
}

}  // namespace
}  // namespace brontel
