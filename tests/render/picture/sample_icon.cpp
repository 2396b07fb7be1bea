/*
 * Builds ICO and CUR files in memory from sample entries. iconFile encodes every entry first, as
 * PNG through pngFile or as a bitmap through iconBitmap, so each size is known before the 16-byte
 * directory records and their running offsets are written. The encoded images then follow in entry
 * order. A bitmap entry is a 40-byte info header, then a palette for depths up to 8, then
 * bottom-up colour rows from writeDibRow, then a one-bit mask from writeMaskRow.
 */
#include "render/picture/sample_dib.h"
#include "render/picture/sample_pictures.h"

namespace brontel::samples {
namespace {

// Depths up to 4 give their full palette size (1 gives 2, 4 gives 16). Deeper ones give 0, since
// 256 does not fit the directory's byte.
int defaultColourCount(int bitsPerPixel) {
    return bitsPerPixel <= 4 ? 1 << bitsPerPixel : 0;
}

// Packs one mask row at a bit per pixel, most significant bit first, with a set bit for each pixel
// whose alpha is 0. It pads the row to a multiple of 4 bytes, counted from `start` so earlier
// output does not matter.
void writeMaskRow(ByteWriter& out, const QImage& image, int y) {
    const std::size_t start = out.size();
    unsigned acc = 0, used = 0;
    for (int x = 0; x < image.width(); ++x) {
        acc = acc << 1 | (qAlpha(image.pixel(x, y)) == 0);
        // After the eighth bit the byte is written and both counters restart.
        if (++used == 8) out.u8(acc), acc = used = 0;
    }
    // A partial last byte is shifted so its bits sit at the top. For width 29 that is 3 full bytes
    // plus 5 bits shifted left by 3, 4 bytes in all and no padding; width 16 gives 2 bytes plus 2
    // of padding.
    if (used) out.u8(acc << (8 - used));
    while ((out.size() - start) % 4) out.u8(0);
}

Bytes iconBitmap(const IconEntrySample& entry) {
    const QImage& image = entry.image;
    ByteWriter out;
    out.u32(40);
    out.u32(static_cast<std::uint32_t>(image.width()));
    // The height field covers the colour rows and the mask together, so it is twice the picture's
    // height.
    out.u32(static_cast<std::uint32_t>(image.height() * 2));  // image and mask
    out.u16(1);
    out.u16(entry.bitsPerPixel);
    // Zeroes the six remaining 32-bit fields of the 40-byte header.
    out.fill(24, 0);
    if (entry.bitsPerPixel <= 8) {
        // Always writes 1 << depth entries in blue, green, red, reserved order, with zeros past
        // the image's own colour table.
        for (int i = 0; i < 1 << entry.bitsPerPixel; ++i) {
            const QRgb c = i < image.colorCount() ? image.color(i) : 0;
            out.u8(qBlue(c));
            out.u8(qGreen(c));
            out.u8(qRed(c));
            out.u8(0);
        }
    }
    // Colour rows go bottom row first, and the mask rows below follow the same order.
    for (int y = image.height() - 1; y >= 0; --y)
        writeDibRow(out, image, y, entry.bitsPerPixel, true);
    for (int y = image.height() - 1; y >= 0; --y) writeMaskRow(out, image, y);
    return out.bytes();
}

}  // namespace

Bytes iconFile(const std::vector<IconEntrySample>& entries, bool cursor) {
    std::vector<Bytes> images;
    images.reserve(entries.size());
    for (const auto& entry : entries)
        images.push_back(entry.asPng ? pngFile(entry.image) : iconBitmap(entry));
    ByteWriter out;
    out.u16(0);
    out.u16(cursor ? 2 : 1);
    out.u16(static_cast<unsigned>(entries.size()));
    // Data starts after the 6-byte header and one 16-byte record per entry; two entries put the
    // first image at 38.
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        out.u8(entry.widthByte >= 0 ? entry.widthByte : entry.image.width() & 0xFF);
        out.u8(entry.image.height() & 0xFF);
        out.u8(entry.colourCountByte >= 0 ? entry.colourCountByte
                                          : defaultColourCount(entry.bitsPerPixel));
        out.u8(0);
        out.u16(cursor ? 3 : 1);  // hot spot x, or planes
        out.u16(cursor ? 5 : entry.bitsPerPixel);
        out.u32(static_cast<std::uint32_t>(images[i].size()));
        out.u32(offset);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    // Images are appended in the same order the offsets were summed, so each record's offset
    // points at its own image.
    for (const auto& image : images) out.append(image);
    return out.bytes();
}

}  // namespace brontel::samples
