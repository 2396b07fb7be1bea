/*
 * Reads one image out of an icon or cursor file. The directory after the count is scanned to pick
 * an entry, and its offset and size are checked against the file. The entry's bytes go to the PNG
 * reader when they start with the PNG signature, otherwise to the bitmap path. That path reuses
 * the DIB helpers: colour rows follow the header and palette, and a 1-bit mask follows them. Rows
 * are unpacked bottom-up, masked pixels are zeroed, and each row goes to the sink.
 */
#include "render/picture/icon_reader.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "render/picture/byte_reader.h"
#include "render/picture/dib.h"
#include "render/picture/picture_limits.h"
#include "render/picture/png_reader.h"

namespace brontel {
namespace {

constexpr std::size_t kCountOffset = 4;  // the directory entries follow the count
constexpr std::uint8_t kPreferredWidth = 32;
constexpr std::uint8_t kPreferredMinColours = 16;

struct IconEntry {
    std::uint8_t width = 0;
    std::uint8_t colourCount = 0;
    std::uint32_t size = 0;
    std::uint32_t offset = 0;
};

IconEntry readEntry(ByteReader& reader) {
    IconEntry entry;
    entry.width = reader.u8();
    reader.skip(1);  // height
    entry.colourCount = reader.u8();
    reader.skip(5);  // reserved, planes or hot spot x, bit count or hot spot y
    entry.size = reader.u32();
    entry.offset = reader.u32();
    return entry;
}

// The entry the product has always shown: the first 32-pixel-wide one with 16 or more
// colours, otherwise the last.
std::optional<IconEntry> chooseEntry(std::span<const std::uint8_t> bytes) {
    ByteReader reader(bytes, kCountOffset);
    const std::uint16_t count = reader.u16();
    // An empty directory yields no entry, which the caller reports as malformed.
    if (count == 0) return std::nullopt;
    IconEntry entry;
    for (std::uint16_t i = 0; i < count; ++i) {
        // When no entry matches, the loop leaves the last one read in entry, giving the fallback
        // without a second pass.
        entry = readEntry(reader);
        if (!reader.ok()) return std::nullopt;
        if (entry.width == kPreferredWidth && entry.colourCount >= kPreferredMinColours) break;
    }
    return entry;
}

bool isPng(std::span<const std::uint8_t> bytes) {
    constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G'};
    return bytes.size() >= 4 &&
           std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin());
}

// Clears the alpha, and the colour with it, of every pixel whose mask bit is set.
void applyMask(std::span<const std::uint8_t> maskRow, QRgb* out, int width) {
    for (int byte = 0; byte * 8 < width; ++byte) {
        // Mask rows hold one bit per pixel, high bit first: pixel 10 is bit 5 of byte 1.
        const unsigned bits = maskRow[static_cast<std::size_t>(byte)];
        if (bits == 0) continue;  // eight shown pixels, the usual case
        for (int x = byte * 8; x < std::min(width, byte * 8 + 8); ++x) {
            if ((bits >> (7 - x % 8)) & 1) out[x] = 0;
        }
    }
}

std::optional<PictureError> readIconBitmap(std::span<const std::uint8_t> dib,
                                           PictureRowSink& sink) {
    const auto parsed = readDibHeader(dib);
    if (const auto* error = std::get_if<PictureError>(&parsed)) return *error;
    const DibHeader& header = std::get<DibHeader>(parsed);
    // The height field covers the image and the mask below it.
    const std::int64_t height = header.height / 2;
    if (const auto error = pictureSizeError(header.width, height)) return *error;
    const auto palette = readDibPalette(dib, header);
    // With no file header giving a pixel offset, colour rows start right after the header and
    // palette.
    const std::size_t colourOffset = header.headerBytes + dibPaletteBytes(header);
    const auto colour = DibRows::at(dib, colourOffset, header.width, height, header.bitsPerPixel);
    if (!palette || !colour) return PictureError::Malformed;
    // Mask rows are 1 bit deep and aligned like the colour rows, starting where those end.
    const auto mask = DibRows::at(dib, colour->end(), header.width, height, 1);
    if (!mask) return PictureError::Malformed;
    const auto width = static_cast<int>(header.width);
    if (!sink.begin(QSize(width, static_cast<int>(height)), true)) return PictureError::TooLarge;
    std::vector<QRgb> out(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        // Icon bitmaps are always read bottom-up; the sign of the height is not checked for a
        // top-down layout.
        const auto source = static_cast<std::size_t>(height - 1 - y);
        unpackDibRow(colour->row(source), header.bitsPerPixel, *palette, out.data(), width);
        applyMask(mask->row(source), out.data(), width);
        sink.row(y, out.data());
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureError> readIconRows(std::span<const std::uint8_t> bytes,
                                         PictureRowSink& sink) {
    const auto entry = chooseEntry(bytes);
    // Offset is checked first so that bytes.size() - offset cannot wrap.
    if (!entry || entry->offset > bytes.size() || entry->size > bytes.size() - entry->offset)
        return PictureError::Malformed;
    const auto image = bytes.subspan(entry->offset, entry->size);
    return isPng(image) ? readPngRows(image, sink) : readIconBitmap(image, sink);
}

ImageResult readIcon(std::span<const std::uint8_t> bytes) {
    return readWholeImage([bytes](PictureRowSink& sink) { return readIconRows(bytes, sink); });
}

}  // namespace brontel
