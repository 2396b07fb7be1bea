/*
 * Builds large picture files in memory as byte vectors for the picture benchmarks. The BMP, icon,
 * PCX and GIF are laid out byte by byte through the little-endian writers below. The PNG and JPEG
 * are encoded through libpng and libjpeg, and the JPEG is then spliced to repeat one scan. The
 * BMP, icon and PCX share one band-and-step pattern from bandIndex, so their pixels vary across
 * the picture. Each function returns a whole file, and nothing is kept between calls.
 */
#include "large_pictures.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

// libjpeg's and libpng's headers need FILE and size_t declared first.
#include <jpeglib.h>
#include <png.h>

namespace brontel::bench {
namespace {

// libpng's write callback: the io pointer is the Bytes given to png_set_write_fn, so every chunk
// libpng emits lands at the end of that vector.
void appendBytes(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

// Call only after jpeg_finish_compress, since jpeg_mem_dest fills buffer and size then. The
// library's malloc'd buffer is copied out and freed here, and the compressor is destroyed with it.
void appendJpeg(jpeg_compress_struct& info, Bytes& file, unsigned char* buffer,
                unsigned long size) {
    file.assign(buffer, buffer + size);
    std::free(buffer);
    jpeg_destroy_compress(&info);
}

// Little-endian, as the BMP, ICO and PCX headers store numbers; only the low 16 bits of value are
// kept.
void putU16(Bytes& out, unsigned value) {
    out.push_back(std::uint8_t(value));
    out.push_back(std::uint8_t(value >> 8));
}

void putU32(Bytes& out, std::uint32_t value) {
    putU16(out, value & 0xFFFF);
    putU16(out, value >> 16);
}

// A bitmap info header of 40 bytes; `height` negative for top-down rows.
void putInfoHeader(Bytes& out, int width, int height, unsigned bits, unsigned colours) {
    // Header size, width, height, one plane, bits per pixel, compression, image size (0 is allowed
    // uncompressed), resolution in pixels per metre both ways, colours used, colours important.
    putU32(out, 40);
    putU32(out, std::uint32_t(width));
    putU32(out, std::uint32_t(height));
    putU16(out, 1);
    putU16(out, bits);
    putU32(out, 0);  // uncompressed
    putU32(out, 0);
    putU32(out, 2835);
    putU32(out, 2835);
    putU32(out, colours);
    putU32(out, 0);
}

// Each entry is four bytes with a zero fourth byte, the layout BMP and icon palettes use. colours
// must be at least 2, since it divides by colours - 1.
void putGreyPalette(Bytes& out, unsigned colours) {
    for (unsigned i = 0; i < colours; ++i) {
        const auto level = std::uint8_t(i * 255 / (colours - 1));
        out.insert(out.end(), {level, std::uint8_t(255 - level), std::uint8_t(i * 37), 0});
    }
}

// Index of the pixel at (x, y) in bands and steps, below `colours`.
std::uint8_t bandIndex(int x, int y, unsigned colours) {
    // Example: x = 130, y = 40, colours = 16 gives (2 + 2) % 16 = 4; indices change every 64
    // columns and every 16 rows.
    return std::uint8_t((x / 64 + y / 16) % colours);
}

}  // namespace

Bytes largeBmp() {
    constexpr unsigned kColours = 256;
    // File header 14, info header 40, palette 4 per colour: 1078 bytes before the pixels.
    const std::size_t pixelOffset = 14 + 40 + 4 * kColours;
    Bytes file = {'B', 'M'};
    putU32(file, std::uint32_t(pixelOffset + std::size_t{kWide} * kHigh));
    putU32(file, 0);
    putU32(file, std::uint32_t(pixelOffset));
    putInfoHeader(file, kWide, kHigh, 8, kColours);
    putGreyPalette(file, kColours);
    file.reserve(pixelOffset + std::size_t{kWide} * kHigh);
    // A positive height means bottom-up rows, so the last row is written first. Rows get no
    // padding, so kWide is taken to be a multiple of 4 here.
    for (int y = kHigh - 1; y >= 0; --y) {
        for (int x = 0; x < kWide; ++x) file.push_back(bandIndex(x, y, kColours));
    }
    return file;
}

Bytes largeIcon() {
    constexpr unsigned kColours = 16;
    const std::size_t colourRow = kWide / 2, maskRow = kWide / 8;
    Bytes file;
    // Icon directory: reserved, type, count, then one 16-byte entry, so the image starts at 6 +
    // 16.
    putU16(file, 0);
    putU16(file, 1);                               // icon
    putU16(file, 1);                               // one entry
    file.insert(file.end(), {0, 0, kColours, 0});  // 0: 256 or more wide
    putU16(file, 1);
    putU16(file, 4);
    const std::size_t dibBytes = 40 + 4 * kColours + (colourRow + maskRow) * kHigh;
    putU32(file, std::uint32_t(dibBytes));
    putU32(file, 6 + 16);
    // An icon's bitmap height counts the colour rows and the mask rows together, hence twice
    // kHigh.
    putInfoHeader(file, kWide, 2 * kHigh, 4, kColours);
    putGreyPalette(file, kColours);
    file.reserve(file.size() + (colourRow + maskRow) * kHigh);
    for (int y = kHigh - 1; y >= 0; --y) {
        // Two 4-bit indices per byte, the left pixel in the high nibble.
        for (int x = 0; x < kWide; x += 2)
            file.push_back(
                std::uint8_t(bandIndex(x, y, kColours) << 4 | bandIndex(x + 1, y, kColours)));
    }
    // The one-bit mask follows the colour rows, bottom-up as well: a band of 8 set rows in every
    // 64.
    for (int y = kHigh - 1; y >= 0; --y) {
        for (std::size_t b = 0; b < maskRow; ++b) file.push_back(y % 64 < 8 ? 0xFF : 0x00);
    }
    return file;
}

Bytes largePcx() {
    // Indices below 0xC0 are stored as themselves: no byte of the data is a run.
    constexpr unsigned kColours = 0xC0;
    // Manufacturer byte, version, run-length encoding, 8 bits per pixel; freshCopy recognises PCX
    // by the first byte and changes the resolution at offset 12.
    Bytes file = {0x0A, 5, 1, 8};
    putU16(file, 0);
    putU16(file, 0);
    putU16(file, kWide - 1);
    putU16(file, kHigh - 1);
    putU16(file, 72);
    putU16(file, 72);
    // Zeros fill the 16-colour palette and the reserved byte up to the plane count at offset 65.
    file.resize(65, 0);
    file.push_back(1);  // planes
    // Bytes per line equals the width, which is right only for an even kWide with one 8-bit plane.
    putU16(file, kWide);
    putU16(file, 1);
    file.resize(128, 0);
    file.reserve(128 + std::size_t{kWide} * kHigh + 769);
    for (int y = 0; y < kHigh; ++y) {
        for (int x = 0; x < kWide; ++x) file.push_back(bandIndex(x, y, kColours));
    }
    // The 256-colour palette comes last, after its marker byte: 768 bytes of RGB.
    file.push_back(0x0C);
    for (unsigned i = 0; i < 256; ++i)
        file.insert(file.end(), {std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i * 37)});
    return file;
}

// An RGBA PNG of bands and steps, compressed to a few hundred kilobytes.
Bytes largePng(bool interlaced, bool translucent) {
    Bytes file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports any error by a long jump here, and the generator then aborts rather than
    // return a broken file.
    if (setjmp(png_jmpbuf(png))) std::abort();
    png_set_write_fn(png, &file, appendBytes, nullptr);
    png_set_IHDR(png, info, kWide, kHigh, 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    // libpng picks each pass's pixels out of the whole rows it is given once per pass.
    const int passes = interlaced ? png_set_interlace_handling(png) : 1;
    std::vector<png_byte> row(std::size_t{kWide} * 4);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < kHigh; ++y) {
            for (int x = 0; x < kWide; ++x) {
                png_byte* p = &row[std::size_t(x) * 4];
                p[0] = png_byte(x / 64), p[1] = png_byte(y / 16), p[2] = png_byte((x + y) / 128);
                p[3] = translucent ? png_byte(x / 128 + 64) : png_byte(255);
            }
            png_write_row(png, row.data());
        }
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return file;
}

// A progressive colour JPEG of the largest size, its coefficients sent in `scans` scans: a
// full-band scan of the luminance repeated, as a hostile file would.
Bytes progressiveJpeg(int width, int height, int repeats) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 80, TRUE);
    // One DC scan of all three components, then the AC coefficients 1 to 63 of each component
    // alone, without successive approximation.
    std::vector<jpeg_scan_info> script = {{3, {0, 1, 2}, 0, 0, 0, 0},
                                          {1, {0}, 1, 63, 0, 0},
                                          {1, {1}, 1, 63, 0, 0},
                                          {1, {2}, 1, 63, 0, 0}};
    info.scan_info = script.data();
    info.num_scans = static_cast<int>(script.size());
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(std::size_t(width) * 3);
    while (info.next_scanline < info.image_height) {
        const int y = static_cast<int>(info.next_scanline);
        for (int x = 0; x < width; ++x) {
            row[std::size_t(x) * 3] = JSAMPLE((x / 16 + y / 16) & 255);
            row[std::size_t(x) * 3 + 1] = JSAMPLE((x / 64) & 255);
            row[std::size_t(x) * 3 + 2] = JSAMPLE((y / 8) & 255);
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    Bytes file;
    appendJpeg(info, file, buffer, size);
    // Repeat the luminance scan: from its start-of-scan marker to the next one.
    const std::uint8_t sos[] = {0xFF, 0xDA};
    auto first = std::search(file.begin(), file.end(), sos, sos + 2);
    // The second marker opens the luminance AC scan, and the third opens the next component's.
    auto scan = std::search(first + 2, file.end(), sos, sos + 2);
    auto next = std::search(scan + 2, file.end(), sos, sos + 2);
    const Bytes luminance(scan, next);
    const auto at = next - file.begin();
    // repeats - 1 copies go in before the next scan: 96 repeats give 1 DC scan, 96 luminance scans
    // and 2 more, 99 scans in all.
    for (int i = 1; i < repeats; ++i)
        file.insert(file.begin() + at, luminance.begin(), luminance.end());
    return file;
}

// A GIF whose logical screen is the largest picture and whose one image is 16 x 16.
Bytes hugeScreenGif() {
    // Header, screen width and height, a flag for a two-entry global colour table, background,
    // aspect, then the two colours.
    Bytes file = {'G',  'I', 'F', '8', '9', 'a', kWide & 255, kWide >> 8, kHigh & 255, kHigh >> 8,
                  0x80, 0,   0,   0,   0,   0,   255,         255,        255};
    // Image descriptor at (0, 0), 16 x 16, no local table, then an LZW minimum code size of 2, so
    // clear is 4, end is 5 and codes start 3 bits wide.
    const Bytes image = {0x2C, 0, 0, 0, 0, 16, 0, 16, 0, 0, 2};
    file.insert(file.end(), image.begin(), image.end());
    // 256 indices of 0 in 3-bit codes: clear, then pairs of literal 0, then end.
    std::vector<std::uint8_t> codes;
    unsigned bits = 0, count = 0;
    const auto put = [&](unsigned code, unsigned width) {
        // Codes are packed least significant bit first. Example: clear, 0, clear gives 4 | 0 << 3
        // | 4 << 6 = 260, 9 bits, which emits the byte 4 and keeps 1 bit.
        bits |= code << count;
        count += width;
        while (count >= 8) codes.push_back(std::uint8_t(bits)), bits >>= 8, count -= 8;
    };
    put(4, 3);
    for (int i = 0; i < 256; ++i) {
        put(0, 3);
        put(4, 3);  // clear again so the code width stays 3
    }
    put(5, 3);
    if (count) codes.push_back(std::uint8_t(bits));
    // 514 codes of 3 bits make 193 bytes, written as sub-blocks of at most 255 bytes, each
    // prefixed by its length.
    for (std::size_t i = 0; i < codes.size(); i += 255) {
        const std::size_t n = std::min<std::size_t>(255, codes.size() - i);
        file.push_back(std::uint8_t(n));
        file.insert(file.end(), codes.begin() + std::ptrdiff_t(i),
                    codes.begin() + std::ptrdiff_t(i + n));
    }
    // A zero-length block ends the image data, and 0x3B ends the file.
    file.push_back(0);
    file.push_back(0x3B);
    return file;
}

}  // namespace brontel::bench
