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

// Writes the header, the density and every row. Faces are mostly rows that repeat the row
// above, so the Up filter with deflate's fastest level compresses them nearly as well as
// the default search over filters at a middle level, several times faster.
void writeRows(png_structp png, png_infop info, const QImage& pixels, int pixelRatio) {
    const bool alpha = pixels.format() == QImage::Format_RGBA8888;
    png_set_IHDR(png, info, static_cast<png_uint_32>(pixels.width()),
                 static_cast<png_uint_32>(pixels.height()), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(png, info, dotsPerMetre(pixelRatio), dotsPerMetre(pixelRatio),
                 PNG_RESOLUTION_METER);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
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

}  // namespace

Bytes encodePng(const QImage& image, int pixelRatio) {
    if (image.isNull() || pixelRatio < 1) return {};
    const QImage pixels = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_RGBA8888
                                                                        : QImage::Format_RGB888);
    if (pixels.isNull()) return {};
    Bytes file;
    if (!writePng(pixels, pixelRatio, file)) return {};
    return file;
}

}  // namespace brontel
