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

void appendBytes(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

void appendJpeg(jpeg_compress_struct& info, Bytes& file, unsigned char* buffer,
                unsigned long size) {
    file.assign(buffer, buffer + size);
    std::free(buffer);
    jpeg_destroy_compress(&info);
}

}  // namespace

// An RGBA PNG of bands and steps, compressed to a few hundred kilobytes.
Bytes largePng() {
    Bytes file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) std::abort();
    png_set_write_fn(png, &file, appendBytes, nullptr);
    png_set_IHDR(png, info, kWide, kHigh, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    std::vector<png_byte> row(std::size_t{kWide} * 4);
    for (int y = 0; y < kHigh; ++y) {
        for (int x = 0; x < kWide; ++x) {
            png_byte* p = &row[std::size_t(x) * 4];
            p[0] = png_byte(x / 64), p[1] = png_byte(y / 16), p[2] = png_byte((x + y) / 128);
            p[3] = 255;
        }
        png_write_row(png, row.data());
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
    auto scan = std::search(first + 2, file.end(), sos, sos + 2);
    auto next = std::search(scan + 2, file.end(), sos, sos + 2);
    const Bytes luminance(scan, next);
    const auto at = next - file.begin();
    for (int i = 1; i < repeats; ++i)
        file.insert(file.begin() + at, luminance.begin(), luminance.end());
    return file;
}

// A GIF whose logical screen is the largest picture and whose one image is 16 x 16.
Bytes hugeScreenGif() {
    Bytes file = {'G',  'I', 'F', '8', '9', 'a', kWide & 255, kWide >> 8, kHigh & 255, kHigh >> 8,
                  0x80, 0,   0,   0,   0,   0,   255,         255,        255};
    const Bytes image = {0x2C, 0, 0, 0, 0, 16, 0, 16, 0, 0, 2};
    file.insert(file.end(), image.begin(), image.end());
    // 256 indices of 0 in 3-bit codes: clear, then pairs of literal 0, then end.
    std::vector<std::uint8_t> codes;
    unsigned bits = 0, count = 0;
    const auto put = [&](unsigned code, unsigned width) {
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
    for (std::size_t i = 0; i < codes.size(); i += 255) {
        const std::size_t n = std::min<std::size_t>(255, codes.size() - i);
        file.push_back(std::uint8_t(n));
        file.insert(file.end(), codes.begin() + std::ptrdiff_t(i),
                    codes.begin() + std::ptrdiff_t(i + n));
    }
    file.push_back(0);
    file.push_back(0x3B);
    return file;
}

}  // namespace brontel::bench
