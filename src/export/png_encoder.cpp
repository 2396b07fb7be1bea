#include "export/png_encoder.h"

#include <png.h>
#include <zlib.h>

#include <cmath>
#include <csetjmp>

#include "model/font_spec.h"

namespace brontel {
namespace {

constexpr double kMetresPerInch = 0.0254;

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* file = static_cast<Bytes*>(png_get_io_ptr(png));
    file->insert(file->end(), data, data + length);
}

void flushNothing(png_structp) {}

png_uint_32 dotsPerMetre(int pixelRatio) {
    return static_cast<png_uint_32>(std::lround(kScreenDpi * pixelRatio / kMetresPerInch));
}

// Qt's 32-bit formats hold a pixel as one 0xAARRGGBB word: bytes blue, green, red, alpha in
// memory on little-endian machines. libpng takes such rows as they are, told the order and
// to drop the unused byte of an opaque image, so no converted copy of the image is made.
constexpr bool kRowsInBgraOrder = Q_BYTE_ORDER == Q_LITTLE_ENDIAN;

bool hasAlpha(const QImage& pixels) {
    return pixels.format() == QImage::Format_ARGB32 || pixels.format() == QImage::Format_RGBA8888;
}

void setPixelOrder(png_structp png, const QImage& pixels) {
    if (!kRowsInBgraOrder) return;
    png_set_bgr(png);
    if (!hasAlpha(pixels)) png_set_filler(png, 0, PNG_FILLER_AFTER);
}

// Writes the header, the density and every row. Faces are mostly rows that repeat the row
// above, which deflate finds one row back by itself: unfiltered rows at its fastest level
// compress about as well as the Up filter's and save a pass over every row.
void writeRows(png_structp png, png_infop info, const QImage& pixels, int pixelRatio) {
    png_set_IHDR(png, info, static_cast<png_uint_32>(pixels.width()),
                 static_cast<png_uint_32>(pixels.height()), 8,
                 hasAlpha(pixels) ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(png, info, dotsPerMetre(pixelRatio), dotsPerMetre(pixelRatio),
                 PNG_RESOLUTION_METER);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    setPixelOrder(png, pixels);
    for (int y = 0; y < pixels.height(); ++y) {
        png_write_row(png, pixels.constScanLine(y));
    }
    png_write_end(png, nullptr);
}

// libpng reports errors by jumping back here; nothing with a destructor lives in this frame
// between the jump target and the calls that may jump.
bool writePng(const QImage& pixels, int pixelRatio, Bytes& file) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &file, appendBytes, flushNothing);
    writeRows(png, info, pixels, pixelRatio);
    png_destroy_write_struct(&png, &info);
    return true;
}

// The format whose rows libpng takes: the image's own when it is one of Qt's 32-bit
// formats with straight alpha or none.
QImage::Format pngPixelFormat(const QImage& image) {
    if (kRowsInBgraOrder) {
        return image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    }
    return image.hasAlphaChannel() ? QImage::Format_RGBA8888 : QImage::Format_RGB888;
}

}  // namespace

Bytes encodePng(const QImage& image, int pixelRatio) {
    if (image.isNull() || pixelRatio < 1) return {};
    const QImage pixels = image.convertToFormat(pngPixelFormat(image));
    if (pixels.isNull()) return {};
    Bytes file;
    if (!writePng(pixels, pixelRatio, file)) return {};
    return file;
}

}  // namespace brontel
