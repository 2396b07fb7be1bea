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

// The rows of one file: their size, whether they carry alpha, and where each lies.
struct Rows {
    QSize size;
    bool alpha = false;
    const std::function<const uchar*(int y)>& rowAt;
};

void setPixelOrder(png_structp png, bool alpha) {
    if (!kRowsInBgraOrder) return;
    png_set_bgr(png);
    if (!alpha) png_set_filler(png, 0, PNG_FILLER_AFTER);
}

// Writes the header, the density and every row. Faces are mostly rows that repeat the row
// above, which deflate finds one row back by itself: unfiltered rows at its fastest level
// compress about as well as the Up filter's and save a pass over every row.
void writeRows(png_structp png, png_infop info, const Rows& rows, int pixelRatio) {
    png_set_IHDR(png, info, static_cast<png_uint_32>(rows.size.width()),
                 static_cast<png_uint_32>(rows.size.height()), 8,
                 rows.alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(png, info, dotsPerMetre(pixelRatio), dotsPerMetre(pixelRatio),
                 PNG_RESOLUTION_METER);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    setPixelOrder(png, rows.alpha);
    for (int y = 0; y < rows.size.height(); ++y) png_write_row(png, rows.rowAt(y));
    png_write_end(png, nullptr);
}

// libpng reports errors by jumping back here; nothing with a destructor lives in this frame
// between the jump target and the calls that may jump.
bool writePng(const Rows& rows, int pixelRatio, Bytes& file) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &file, appendBytes, flushNothing);
    writeRows(png, info, rows, pixelRatio);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

// On little-endian machines Qt's 32-bit formats with straight alpha or none.
QImage::Format pngRowFormat(bool alpha) {
    if (kRowsInBgraOrder) return alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    return alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888;
}

Bytes encodePngRows(QSize size, bool alpha, int pixelRatio,
                    const std::function<const uchar*(int y)>& rowAt) {
    if (size.isEmpty() || pixelRatio < 1) return {};
    Bytes file;
    if (!writePng(Rows{size, alpha, rowAt}, pixelRatio, file)) return {};
    return file;
}

Bytes encodePng(const QImage& image, int pixelRatio) {
    if (image.isNull()) return {};
    const QImage pixels = image.convertToFormat(pngRowFormat(image.hasAlphaChannel()));
    if (pixels.isNull()) return {};
    return encodePngRows(pixels.size(), image.hasAlphaChannel(), pixelRatio,
                         [&](int y) { return pixels.constScanLine(y); });
}

}  // namespace brontel
