/*
 * Checks areaAverage, which resizes a picture by weighing each source pixel by the share of it
 * that each target pixel covers, and AreaAverager, which must build the same pixels from rows fed
 * one at a time or spaced as the seven interlaced passes. Small rows are traced by hand; larger
 * cases are compared with a copy or with areaAverage itself. The QRect argument picks the part of
 * the target-sized result to produce.
 */
#include "render/area_average.h"

#include <gtest/gtest.h>

#include <vector>

#include "render/picture/image_compare.h"
#include "render/picture/sample_pictures.h"

namespace brontel {
namespace {

// Builds a one-row RGB32 image of the given greys, so averages can be read off the red channel
// alone.
QImage rowOf(std::initializer_list<int> greys) {
    QImage image(static_cast<int>(greys.size()), 1, QImage::Format_RGB32);
    int x = 0;
    for (int grey : greys) image.setPixel(x++, 0, qRgb(grey, grey, grey));
    return image;
}

TEST(AreaAverage, CheckerShrunkToOnePixelIsItsMean) {
    QImage checker(2, 2, QImage::Format_RGB32);
    checker.setPixel(0, 0, qRgb(0, 0, 0));
    checker.setPixel(1, 1, qRgb(0, 0, 0));
    checker.setPixel(1, 0, qRgb(255, 100, 7));
    checker.setPixel(0, 1, qRgb(255, 100, 7));
    // Shrinking 2x2 to 1x1 gives each of the four pixels a quarter share.
    const QImage mean = areaAverage(checker, {1, 1}, QRect(0, 0, 1, 1));
    EXPECT_EQ(mean.pixel(0, 0), qRgb(128, 50, 4));  // 127.5, 50, 3.5 rounded half up
}

TEST(AreaAverage, WeighsPartlyCoveredPixelsByTheirShare) {
    // Three pixels into two: each result pixel covers one whole and one half source pixel.
    const QImage two = areaAverage(rowOf({0, 90, 180}), {2, 1}, QRect(0, 0, 2, 1));
    EXPECT_EQ(qRed(two.pixel(0, 0)), 30);   // (0 + 45) / 1.5
    EXPECT_EQ(qRed(two.pixel(1, 0)), 150);  // (45 + 180) / 1.5
    // Five into three: shares of 3/5 and 2/5 pixels.
    const QImage three = areaAverage(rowOf({0, 50, 100, 150, 250}), {3, 1}, QRect(0, 0, 3, 1));
    EXPECT_EQ(qRed(three.pixel(0, 0)), 20);   // (0 * 3 + 50 * 2) / 5
    EXPECT_EQ(qRed(three.pixel(1, 0)), 100);  // (50 + 100 * 3 + 150) / 5
    EXPECT_EQ(qRed(three.pixel(2, 0)), 210);  // (150 * 2 + 250 * 3) / 5
}

TEST(AreaAverage, SameSizeIsACopyAndAPartMatchesTheWhole) {
    QImage picture(37, 23, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, (x * y) % 256));
    // At the same size each target pixel covers exactly one source pixel, so the result is the
    // input unchanged.
    EXPECT_EQ(areaAverage(picture, picture.size(), picture.rect()), picture);

    const QSize size{17, 10};
    const QImage whole = areaAverage(picture, size, QRect(QPoint(0, 0), size));
    const QRect part{5, 3, 9, 6};
    // Producing only part of the target must give that part of the whole, so each output pixel
    // depends only on its own footprint in the source.
    EXPECT_EQ(areaAverage(picture, size, part), whole.copy(part));
}

// A picture drawn at twice the density is shrunk straight from its own pixels: the result
// must be what shrinking its 2 x 2 enlargement would give, exactly.
TEST(AreaAverage, AnEnlargedPictureAveragesToTheSamePixels) {
    QImage picture(53, 31, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (y * 53) % 256));
    const QImage enlarged =
        picture.scaled(picture.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // The sizes include uneven ratios, a single pixel, and one pixel short of the source in each
    // direction.
    for (QSize size : {QSize(40, 20), QSize(17, 29), QSize(1, 1), QSize(52, 30)}) {
        const QRect whole(QPoint(0, 0), size);
        EXPECT_EQ(areaAverage(picture, size, whole), areaAverage(enlarged, size, whole))
            << size.width() << "x" << size.height();
    }
}

// Rows fed one at a time give areaAverage's pixels, shrinking and enlarging alike.
TEST(AreaAverager, StreamedRowsGiveTheSamePixels) {
    const QImage source = samples::rgbPattern(301, 217);
    for (const QSize size : {QSize(270, 195), QSize(13, 9), QSize(1, 1), QSize(450, 300),
                             QSize(301, 100), QSize(600, 434)}) {
        // The averager is built for a source and a target size, fed each row in order, and take()
        // gives the finished image; at 600x434 each source row reaches about two target rows.
        AreaAverager averager(source.size(), size);
        for (int y = 0; y < source.height(); ++y)
            averager.addRow(y, reinterpret_cast<const QRgb*>(source.constScanLine(y)));
        const QImage want = areaAverage(source, size, QRect(QPoint(0, 0), size));
        EXPECT_TRUE(samePixels(averager.take(), want)) << size.width() << "x" << size.height();
    }
}

// Pixels spaced as an interlaced picture's seven passes give them, in pass order, give
// areaAverage's pixels too.
TEST(AreaAverager, SpacedRowsInPassOrderGiveTheSamePixels) {
    const QImage source = samples::rgbPattern(301, 217);
    struct Pass {
        int firstX, stepX, firstY, stepY;
    };
    // The seven Adam7 passes as first column, column step, first row and row step; together they
    // give each pixel exactly once.
    const Pass passes[] = {{0, 8, 0, 8}, {4, 8, 0, 8}, {0, 4, 4, 8}, {2, 4, 0, 4},
                           {0, 2, 2, 4}, {1, 2, 0, 2}, {0, 1, 1, 2}};
    for (const QSize size : {QSize(270, 195), QSize(13, 9), QSize(1, 1), QSize(600, 434)}) {
        AreaAverager averager(source.size(), size);
        for (const Pass& pass : passes) {
            for (int y = pass.firstY; y < source.height(); y += pass.stepY) {
                const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
                std::vector<QRgb> spaced;
                for (int x = pass.firstX; x < source.width(); x += pass.stepX)
                    spaced.push_back(row[x]);
                // Each call carries only the pixels at firstX, firstX + stepX and so on of row y,
                // so the averager places them by column and sees most rows several times across
                // the passes.
                averager.addSpacedRow(y, pass.firstX, pass.stepX, spaced.data(),
                                      static_cast<int>(spaced.size()));
            }
        }
        const QImage want = areaAverage(source, size, QRect(QPoint(0, 0), size));
        EXPECT_TRUE(samePixels(averager.take(), want)) << size.width() << "x" << size.height();
    }
}

}  // namespace
}  // namespace brontel
