#include <gtest/gtest.h>

#include "render/decoded_picture.h"
#include "render/picture/image_compare.h"
#include "render/picture/sample_pictures.h"

namespace brontel {
namespace {

// The file of `source` (one colour) with its lines stored `bytesPerLine` bytes wide, the
// padding filled with runs as a writer would.
Bytes pcxWithLineWidth(const QImage& source, int bytesPerLine) {
    const Bytes plain = samples::pcx256File(source);
    Bytes file(plain.begin(), plain.begin() + 128);
    file[66] = static_cast<std::uint8_t>(bytesPerLine & 0xFF);
    file[67] = static_cast<std::uint8_t>(bytesPerLine >> 8);
    const std::vector<std::uint8_t> lines(std::size_t(bytesPerLine) * source.height(),
                                          static_cast<std::uint8_t>(source.pixelIndex(0, 0)));
    const Bytes runs = samples::pcxRuns(lines);
    file.insert(file.end(), runs.begin(), runs.end());
    file.insert(file.end(), plain.end() - 769, plain.end());
    return file;
}

TEST(PcxReader, Decodes256ColourFilesWithRunsAcrossLines) {
    // Odd widths pad each line; a one-colour area makes runs that cross line ends.
    for (const QSize size : {QSize(1, 1), QSize(7, 5), QSize(64, 9), QSize(130, 3)}) {
        QImage source = samples::indexedPattern(size.width(), size.height(), 256);
        for (int x = 0; x < size.width(); ++x) source.setPixel(x, size.height() - 1, 200);
        const auto picture = decodePicture(samples::pcx256File(source));
        ASSERT_TRUE(picture) << size.width() << "x" << size.height();
        EXPECT_EQ(picture->kind, PictureKind::Pcx256);
        EXPECT_EQ(picture->image.format(), QImage::Format_RGB32);
        EXPECT_TRUE(samePixels(picture->image, source)) << size.width() << "x" << size.height();
    }
}

TEST(PcxReader, DecodesOneBitFilesAsBlackAndWhite) {
    for (const QSize size : {QSize(1, 1), QSize(9, 4), QSize(40, 17)}) {
        QImage source = samples::indexedPattern(size.width(), size.height(), 2);
        source.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        const auto picture = decodePicture(samples::pcxMonoFile(source));
        ASSERT_TRUE(picture) << size.width() << "x" << size.height();
        EXPECT_EQ(picture->kind, PictureKind::PcxMono);
        EXPECT_TRUE(samePixels(picture->image, source)) << size.width() << "x" << size.height();
    }
}

TEST(PcxReader, ReadsALiteralByteWithBothHighBitsAsARunOfOne) {
    QImage source = samples::indexedPattern(4, 1, 256);
    for (int x = 0; x < 4; ++x) source.setPixel(x, 0, 0xC0 + x * 0x10);
    const Bytes file = samples::pcx256File(source);
    const auto picture = decodePicture(file);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(samePixels(picture->image, source));
}

// A line is its pixels and at most a little padding: a wide line width would have a tall,
// narrow picture of a few megabytes claim a buffer of a gigabyte.
TEST(PcxReader, RefusesLinesWiderThanPixelsAndPadding) {
    struct Case {
        QSize size;
        int bytesPerLine;
        bool decodes;
    };
    const Case cases[] = {{QSize(1, 3), 2, true},   {QSize(1, 3), 4, true},
                          {QSize(1, 3), 5, false},  {QSize(9, 2), 12, true},
                          {QSize(9, 2), 13, false}, {QSize(1, 16384), 4096, false}};
    for (const auto& c : cases) {
        QImage source = samples::indexedPattern(c.size.width(), c.size.height(), 256);
        source.fill(5);
        const PictureResult result = readPicture(pcxWithLineWidth(source, c.bytesPerLine));
        const auto* picture = std::get_if<DecodedPicture>(&result);
        EXPECT_EQ(picture != nullptr, c.decodes) << c.size.width() << " wide, " << c.bytesPerLine;
        if (picture) {
            EXPECT_TRUE(samePixels(picture->image, source)) << c.bytesPerLine;
        } else {
            EXPECT_EQ(std::get<PictureError>(result), PictureError::Malformed);
        }
    }
}

}  // namespace
}  // namespace brontel
