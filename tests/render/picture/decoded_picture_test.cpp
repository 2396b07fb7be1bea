/*
 * Tests picture recognition from leading bytes and the refusals of the decoders: text, files over
 * the size limit, sinks that throw bad_alloc, and a PCX whose lines exceed the memory left. It
 * also tests the size and overflow checks of the picture limits. Reader results are variants, and
 * the tests check that they hold a PictureError of the expected kind.
 */
#include "render/decoded_picture.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <new>
#include <string_view>

#include "render/picture/picture_format.h"
#include "render/picture/picture_limits.h"
#include "render/picture/row_sink.h"
#include "render/picture/sample_pictures.h"

namespace brontel {
namespace {

using samples::putU16;

// Copies `head` to the front of a zero-filled buffer of `size` bytes; 16 by default.
Bytes bytesOf(std::initializer_list<unsigned> head, std::size_t size = 16) {
    Bytes bytes(size, 0);
    std::size_t i = 0;
    for (const unsigned b : head) bytes[i++] = static_cast<std::uint8_t>(b);
    return bytes;
}

TEST(PictureFormat, RecognisesFormatsByTheirFirstBytesInOrder) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::optional<PictureKind> kind;
    };
    // An icon or cursor with an image count of zero is refused. A BMP signature in a 7-byte file
    // is refused, and an all-zero buffer is recognised as nothing.
    const Case cases[] = {
        {"BMP", bytesOf({'B', 'M'}), PictureKind::Bmp},
        {"JPEG", bytesOf({0xFF, 0xD8}), PictureKind::Jpeg},
        {"PNG", bytesOf({0x89, 'P', 'N', 'G'}), PictureKind::Png},
        {"icon", bytesOf({0, 0, 1, 0, 1, 0}), PictureKind::Icon},
        {"icon of 256 images", bytesOf({0, 0, 1, 0, 0, 1}), PictureKind::Icon},
        {"icon without images", bytesOf({0, 0, 1, 0, 0, 0}), std::nullopt},
        {"cursor", bytesOf({0, 0, 2, 0, 3, 0}), PictureKind::Cursor},
        {"cursor without images", bytesOf({0, 0, 2, 0, 0, 0}), std::nullopt},
        {"GIF87a", bytesOf({'G', 'I', 'F', '8', '7', 'a'}), PictureKind::Gif},
        {"GIF89a", bytesOf({'G', 'I', 'F', '8', '9', 'a'}), PictureKind::Gif},
        {"GIF88a", bytesOf({'G', 'I', 'F', '8', '8', 'a'}), std::nullopt},
        {"PCX 256 colours, version 5", bytesOf({0x0A, 5, 1, 8}), PictureKind::Pcx256},
        {"PCX 256 colours, version 0", bytesOf({0x0A, 0, 1, 8}), PictureKind::Pcx256},
        {"PCX version 6", bytesOf({0x0A, 6, 1, 8}), std::nullopt},
        {"PCX unencoded", bytesOf({0x0A, 5, 0, 8}), std::nullopt},
        {"PCX one bit, version 3", bytesOf({0x0A, 3, 1, 1}), PictureKind::PcxMono},
        {"PCX one bit, version 5", bytesOf({0x0A, 5, 1, 1}), std::nullopt},
        {"PCX four bits", bytesOf({0x0A, 5, 1, 4}), std::nullopt},
        {"BMP of 7 bytes", bytesOf({'B', 'M'}, 7), std::nullopt},
        {"empty", Bytes{}, std::nullopt},
        {"zeros", bytesOf({}), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(recognisePicture(c.bytes), c.kind) << c.name;
}

TEST(DecodedPicture, TextIsNoPicture) {
    constexpr std::string_view text = "按钮正常 caption text\r\nsecond line of a text file\r\n";
    const Bytes bytes(text.begin(), text.end());
    // readPicture reports Unrecognised, and decodePicture gives a false result for the same bytes.
    const PictureResult result = readPicture(bytes);
    ASSERT_TRUE(std::holds_alternative<PictureError>(result));
    EXPECT_EQ(std::get<PictureError>(result), PictureError::Unrecognised);
    EXPECT_FALSE(decodePicture(bytes));
}

TEST(DecodedPicture, RefusesFilesAbove64MiBUnread) {
    Bytes file = samples::bmpFile(samples::rgbPattern(4, 4));
    EXPECT_TRUE(decodePicture(file));
    // Zero padding up to exactly kMaxPictureFileBytes still decodes; one more byte is refused as
    // TooLarge.
    file.resize(kMaxPictureFileBytes, 0);
    EXPECT_TRUE(decodePicture(file));
    file.push_back(0);
    const PictureResult result = readPicture(file);
    ASSERT_TRUE(std::holds_alternative<PictureError>(result));
    EXPECT_EQ(std::get<PictureError>(result), PictureError::TooLarge);
}

// A sink that runs out of memory when the picture begins, as any keeper of rows may.
class ExhaustedSink : public PictureRowSink {
public:
    // Throws at begin, so each decoder must turn bad_alloc from its sink into TooLarge instead of
    // letting it escape.
    bool begin(QSize, bool) override { throw std::bad_alloc(); }
    void row(int, const QRgb*) override {}
    void spacedRow(int, int, int, const QRgb*, int) override {}
};

TEST(DecodedPicture, RunningOutOfMemoryInASinkIsNoPicture) {
    const QImage source = samples::rgbPattern(9, 7);
    const Bytes files[] = {samples::pngFile(source), samples::jpegFile(source),
                           samples::gifFile(samples::indexedPattern(9, 7, 16)),
                           samples::bmpFile(source)};
    for (const Bytes& file : files) {
        ExhaustedSink sink;
        const PictureStreamResult result = streamPicture(file, sink);
        ASSERT_TRUE(std::holds_alternative<PictureError>(result));
        EXPECT_EQ(std::get<PictureError>(result), PictureError::TooLarge);
    }
}

// Same reading of /proc/self/statm as in the face picture tests: total pages times page size, or 0
// if unreadable.
std::size_t addressSpaceInUse() {
    long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
        std::fclose(statm);
    }
    return static_cast<std::size_t>(pages) * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// A 16384 x 3900 PCX of one colour: 2 MB of runs that expand to 64 MB of lines.
Bytes largePcx() {
    // The last 769 bytes of the small file are its palette trailer, kept to append after the new
    // runs. The file is cut back to its 128-byte header, and the inclusive maximum x and y and the
    // bytes per line are patched to describe 16384 x 3900.
    Bytes file = samples::pcx256File(samples::indexedPattern(1, 1, 256));
    const Bytes palette(file.end() - 769, file.end());
    file.resize(128);
    putU16(file, 8, 16383);
    putU16(file, 10, 3899);
    putU16(file, 66, 16384);
    // Each pair is one run of 63 pixels of index 3. 16384 * 3900 = 63,897,600 pixels, and
    // 63,897,600 / 63 + 1 = 1,014,248 runs cover them in 2,028,496 bytes.
    for (std::size_t run = 0; run < std::size_t{16384} * 3900 / 63 + 1; ++run)
        file.insert(file.end(), {0xFF, 3});
    file.insert(file.end(), palette.begin(), palette.end());
    return file;
}

// Exits with 0 when the file, decoded with little more address space than is in use, is
// refused as too large.
void decodeUnderLimit(const Bytes& file) {
    // Allows 32 MiB beyond current use, too little for 64 MB of lines, so the reader must fail its
    // allocation and report TooLarge.
    const rlimit limit{addressSpaceInUse() + (32u << 20), RLIM_INFINITY};
    setrlimit(RLIMIT_AS, &limit);
    const PictureResult result = readPicture(file);
    const bool refused = std::holds_alternative<PictureError>(result) &&
                         std::get<PictureError>(result) == PictureError::TooLarge;
    std::_Exit(refused ? 0 : 1);
}

// Under a memory limit a reader's buffers cannot be had: the picture is none, and the
// process goes on.
TEST(DecodedPicture, PictureBeyondTheMemoryLeftIsNoPicture) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's shadow memory makes an address-space limit meaningless";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizer's shadow memory makes an address-space limit meaningless";
#endif
#endif
    const Bytes file = largePcx();
    // The child's exit code shows the refusal; a crash or any other result fails the test.
    EXPECT_EXIT(decodeUnderLimit(file), ::testing::ExitedWithCode(0), "");
}

TEST(PictureLimits, TellsMalformedSizesFromSizesBeyondTheLimits) {
    struct Case {
        std::int64_t width, height;
        std::optional<PictureError> error;
    };
    // Widths or heights of zero or below are Malformed, and anything beyond 16384 on a side or
    // 63,995,904 pixels is TooLarge. A square of side 2^40, whose area does not fit in 64 bits,
    // must still come out TooLarge.
    const Case cases[] = {
        {1, 1, std::nullopt},
        {16384, 3906, std::nullopt},  // 63,995,904 pixels
        {16384, 3907, PictureError::TooLarge},
        {16385, 1, PictureError::TooLarge},
        {1, 16385, PictureError::TooLarge},
        {0, 5, PictureError::Malformed},
        {5, -1, PictureError::Malformed},
        {std::int64_t{1} << 40, std::int64_t{1} << 40, PictureError::TooLarge},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pictureSizeError(c.width, c.height), c.error) << c.width << "x" << c.height;
}

TEST(PictureLimits, ReportsOverflowingSizes) {
    constexpr std::size_t kMax = std::numeric_limits<std::size_t>::max();
    // checkedProduct and checkedSum return nullopt when std::size_t would overflow; zero times the
    // maximum is 0.
    EXPECT_EQ(checkedProduct(kMax / 2, 2), kMax / 2 * 2);
    EXPECT_EQ(checkedProduct(kMax / 2 + 1, 2), std::nullopt);
    EXPECT_EQ(checkedProduct(0, kMax), 0u);
    EXPECT_EQ(checkedSum(kMax, 1), std::nullopt);
    // 13 pixels at 1 bit need 2 bytes, padded to 4; at 24 bits they need 39 bytes, padded to 40. A
    // bit count that overflows gives nullopt.
    EXPECT_EQ(rowBytes(13, 1, 4), 4u);
    EXPECT_EQ(rowBytes(13, 24, 4), 40u);
    EXPECT_EQ(rowBytes(kMax / 8, 32, 4), std::nullopt);
}

}  // namespace
}  // namespace brontel
