#include "render/picture/png_reader.h"

#include <png.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

#include "render/picture/byte_reader.h"
#include "render/picture/picture_limits.h"

namespace brontel {
namespace {

static_assert(std::endian::native == std::endian::little,
              "BGRA rows are Format_ARGB32 pixels only on little-endian machines");

// Ancillary chunks are skipped unread, so these only bound what libpng buffers per chunk.
constexpr png_alloc_size_t kMaxChunkBytes = 8u << 20;
constexpr png_uint_32 kMaxCachedChunks = 128;
// The signature (8 bytes), then the IHDR chunk's length, its type, the width and height.
constexpr std::size_t kHeaderTypeOffset = 12;

struct PngInput {
    std::span<const std::uint8_t> bytes;
    std::size_t offset = 0;
};

void readInput(png_structp png, png_bytep out, std::size_t count) {
    auto* input = static_cast<PngInput*>(png_get_io_ptr(png));
    if (count > input->bytes.size() - input->offset) png_error(png, "truncated");
    std::memcpy(out, input->bytes.data() + input->offset, count);
    input->offset += count;
}

// libpng must never write to the terminal; errors jump back to decodeGuarded.
[[noreturn]] void onError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
void onWarning(png_structp, png_const_charp) {}

struct PngDecoder {
    png_structp png = nullptr;
    png_infop info = nullptr;
    PngInput input;
    PictureRowSink* sink = nullptr;
    // One row, of the picture or of an interlaced pass.
    QImage row;
    PictureError error = PictureError::Malformed;
};

// Whatever the file stores comes out as 8-bit B, G, R, A: Format_ARGB32's bytes.
void setTransforms(png_structp png) {
    png_set_expand(png);  // palette and low bit depths to 8 bits, transparency to alpha
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
}

void limitResources(png_structp png) {
    png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
    png_set_chunk_malloc_max(png, kMaxChunkBytes);
    png_set_chunk_cache_max(png, kMaxCachedChunks);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    // Every image data chunk's CRC already guards the compressed bytes; zlib's second
    // checksum over the inflated rows was a fifth of the time a large picture took.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
}

// Hands each row of every pass on as it is decoded, spaced as the pass spaces it: an
// interlaced picture is never held whole either. libpng skips the passes a small picture
// leaves empty.
bool readPasses(PngDecoder& d, png_uint_32 width, png_uint_32 height) {
    for (int pass = 0; pass < PNG_INTERLACE_ADAM7_PASSES; ++pass) {
        const png_uint_32 columns = PNG_PASS_COLS(width, pass);
        if (columns == 0) continue;
        const png_uint_32 rows = PNG_PASS_ROWS(height, pass);
        const int firstX = PNG_PASS_START_COL(pass);
        const int step = 1 << PNG_PASS_COL_SHIFT(pass);
        for (png_uint_32 y = 0; y < rows; ++y) {
            png_read_row(d.png, d.row.scanLine(0), nullptr);
            d.sink->spacedRow(static_cast<int>(PNG_ROW_FROM_PASS_ROW(y, pass)), firstX, step,
                              reinterpret_cast<const QRgb*>(d.row.constScanLine(0)),
                              static_cast<int>(columns));
        }
    }
    return true;
}

// A plain picture row by row through one row of memory, each handed on as it is decoded.
bool readRowByRow(PngDecoder& d, png_uint_32 height) {
    for (png_uint_32 y = 0; y < height; ++y) {
        png_read_row(d.png, d.row.scanLine(0), nullptr);
        d.sink->row(static_cast<int>(y), reinterpret_cast<const QRgb*>(d.row.constScanLine(0)));
    }
    return true;
}

// Everything libpng may jump out of happens in here, and nothing in here has a destructor
// for the jump to skip.
bool decodeGuarded(PngDecoder& d) {
    if (setjmp(png_jmpbuf(d.png))) return false;
    png_set_read_fn(d.png, &d.input, readInput);
    limitResources(d.png);
    png_read_info(d.png, d.info);
    setTransforms(d.png);
    png_read_update_info(d.png, d.info);
    const png_uint_32 width = png_get_image_width(d.png, d.info);
    const png_uint_32 height = png_get_image_height(d.png, d.info);
    if (png_get_rowbytes(d.png, d.info) != std::size_t{width} * 4) return false;
    const bool interlaced = png_get_interlace_type(d.png, d.info) != PNG_INTERLACE_NONE;
    d.row = QImage(static_cast<int>(width), 1, QImage::Format_ARGB32);
    if (d.row.isNull() || !d.sink->begin(QSize(int(width), int(height)), true)) {
        d.error = PictureError::TooLarge;
        return false;
    }
    return interlaced ? readPasses(d, width, height) : readRowByRow(d, height);
}

// The size in the header, checked before libpng allocates anything for it.
std::optional<PictureError> headerSizeError(std::span<const std::uint8_t> bytes) {
    ByteReader reader(bytes, kHeaderTypeOffset);
    const auto type = reader.take(4);
    const auto size = reader.take(8);
    if (!reader.ok() || !std::equal(type.begin(), type.end(), "IHDR"))
        return PictureError::Malformed;
    const auto bigEndian = [](std::span<const std::uint8_t> b) {
        return std::int64_t{b[0]} << 24 | b[1] << 16 | b[2] << 8 | b[3];
    };
    return pictureSizeError(bigEndian(size.first(4)), bigEndian(size.last(4)));
}

}  // namespace

std::optional<PictureError> readPngRows(std::span<const std::uint8_t> bytes, PictureRowSink& sink) {
    if (const auto error = headerSizeError(bytes)) return *error;
    PngDecoder d;
    d.input.bytes = bytes;
    d.sink = &sink;
    d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    if (d.png) d.info = png_create_info_struct(d.png);
    bool decoded = false;
    try {
        decoded = d.info && decodeGuarded(d);
    } catch (const std::bad_alloc&) {
        d.error = PictureError::TooLarge;
    }
    png_destroy_read_struct(&d.png, &d.info, nullptr);
    if (!decoded) return d.error;
    return std::nullopt;
}

ImageResult readPng(std::span<const std::uint8_t> bytes) {
    return readWholeImage([bytes](PictureRowSink& sink) { return readPngRows(bytes, sink); });
}

}  // namespace brontel
