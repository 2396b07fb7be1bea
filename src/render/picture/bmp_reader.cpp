/*
 * Reads an uncompressed BMP file. The pixel offset comes from the 14-byte file header, and the
 * bitmap header after it picks the layout. readBitmap then checks the picture size, palette and
 * row bounds before calling sink.begin. It unpacks one row at a time into a reused buffer.
 */
#include "render/picture/bmp_reader.h"

#include <vector>

#include "render/picture/byte_reader.h"
#include "render/picture/dib.h"
#include "render/picture/picture_limits.h"

namespace brontel {
namespace {

constexpr std::size_t kFileHeaderBytes = 14;
// The pixel offset is a 32-bit field at byte 10 of the file header.
constexpr std::size_t kPixelOffsetField = 10;

// Rows go out top to bottom, read in that order from wherever the file stores them, so only
// one unpacked row is held besides the file's bytes.
std::optional<PictureError> readBitmap(std::span<const std::uint8_t> bytes, std::size_t pixelOffset,
                                       const DibHeader& header, PictureRowSink& sink) {
    const auto dib = bytes.subspan(kFileHeaderBytes);
    // A negative height marks rows stored top to bottom; its magnitude is the row count, so -3
    // gives 3 rows.
    const bool topDown = header.height < 0;
    const std::int64_t height = topDown ? -header.height : header.height;
    if (const auto error = pictureSizeError(header.width, height)) return *error;
    const auto palette = readDibPalette(dib, header);
    // Rows are read from the file's own pixel offset, not from wherever the palette ends.
    const auto rows = DibRows::at(bytes, pixelOffset, header.width, height, header.bitsPerPixel);
    if (!palette || !rows) return PictureError::Malformed;
    const auto width = static_cast<int>(header.width);
    if (!sink.begin(QSize(width, static_cast<int>(height)), false)) return PictureError::TooLarge;
    std::vector<QRgb> out(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        // A bottom-up file stores the picture's last row first: with height 3, y = 0 reads stored
        // row 2.
        const auto row = rows->row(static_cast<std::size_t>(topDown ? y : height - 1 - y));
        unpackDibRow(row, header.bitsPerPixel, *palette, out.data(), width);
        sink.row(y, out.data());
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureError> readBmpRows(std::span<const std::uint8_t> bytes, PictureRowSink& sink) {
    ByteReader file(bytes, kPixelOffsetField);
    const std::uint32_t pixelOffset = file.u32();
    if (!file.ok()) return PictureError::Malformed;
    const auto header = readDibHeader(bytes.subspan(kFileHeaderBytes));
    if (const auto* error = std::get_if<PictureError>(&header)) return *error;
    return readBitmap(bytes, pixelOffset, std::get<DibHeader>(header), sink);
}

ImageResult readBmp(std::span<const std::uint8_t> bytes) {
    return readWholeImage([bytes](PictureRowSink& sink) { return readBmpRows(bytes, sink); });
}

}  // namespace brontel
