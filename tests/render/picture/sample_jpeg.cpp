
/*
 * Writes JPEG samples through libjpeg into memory. formatOf maps the requested colours to a
 * component count and colour space, and rowSamples turns each picture row into that many bytes per
 * pixel. compress runs a single compression in the order libjpeg needs: destination, picture
 * description, defaults, quality, then a caller hook that may replace the scan script before
 * compression starts. The progressive writers build their scan scripts from single-coefficient
 * scans, or splice the full-band scan of a finished file.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

// libjpeg's headers need FILE and size_t declared first.
#include <jpeglib.h>

#include <algorithm>

#include "render/picture/sample_pictures.h"

namespace brontel::samples {
namespace {

struct JpegFormat {
    int components;
    J_COLOR_SPACE space;
};

// The return after the switch covers values outside the four named kinds.
JpegFormat formatOf(JpegColours colours) {
    switch (colours) {
        case JpegColours::Grey:
            return {1, JCS_GRAYSCALE};
        case JpegColours::Rgb:
            return {3, JCS_RGB};
        case JpegColours::CmykAdobe:
        case JpegColours::CmykPlain:
            return {4, JCS_CMYK};
    }
    return {3, JCS_RGB};
}

// Grey rows take qGray of each pixel. Three components take red, green and blue; four also take
// alpha, which the CMYK kinds then store as K.
std::vector<JSAMPLE> rowSamples(const QImage& image, int y, int components) {
    std::vector<JSAMPLE> row;
    for (int x = 0; x < image.width(); ++x) {
        const QRgb c = image.pixel(x, y);
        if (components == 1) {
            row.push_back(static_cast<JSAMPLE>(qGray(c)));
            continue;
        }
        const int values[] = {qRed(c), qGreen(c), qBlue(c), qAlpha(c)};
        for (int i = 0; i < components; ++i) row.push_back(static_cast<JSAMPLE>(values[i]));
    }
    return row;
}

// Compresses `image`; `configure` runs after the defaults are set.
template <typename Configure>
Bytes compress(const QImage& image, JpegColours colours, int quality, Configure configure) {
    // The error manager must be in place before jpeg_create_compress, which reports its errors
    // through it.
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates `buffer` and sets `size` once compression finishes; both stay valid until
    // the free below.
    jpeg_mem_dest(&info, &buffer, &size);
    const JpegFormat format = formatOf(colours);
    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    info.input_components = format.components;
    info.in_color_space = format.space;
    // jpeg_set_defaults reads in_color_space, so the picture fields must be set before it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    // Without the Adobe marker the CMYK file is stored as plain CMYK.
    if (colours == JpegColours::CmykPlain) info.write_Adobe_marker = FALSE;
    // Running after the defaults lets the hook override them, for example with a scan script.
    configure(info);
    jpeg_start_compress(&info, TRUE);
    for (int y = 0; y < image.height(); ++y) {
        std::vector<JSAMPLE> row = rowSamples(image, y, format.components);
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    // The bytes are copied out before the buffer is freed.
    Bytes out(buffer, buffer + size);
    std::free(buffer);
    jpeg_destroy_compress(&info);
    return out;
}

// One scan of component 0 over a single coefficient: Ah is the bit position already sent, Al the
// bit being sent down to.
jpeg_scan_info singleCoefficientScan(int coefficient, int ah, int al) {
    jpeg_scan_info scan{};
    scan.comps_in_scan = 1;
    scan.component_index[0] = 0;
    scan.Ss = scan.Se = coefficient;
    scan.Ah = ah;
    scan.Al = al;
    return scan;
}

}  // namespace

Bytes jpegFile(const QImage& image, const JpegLayout& layout) {
    return compress(image, layout.colours, layout.quality, [&](jpeg_compress_struct& info) {
        if (layout.progressive) jpeg_simple_progression(&info);
    });
}

Bytes progressiveJpegWithScans(const QImage& image, int scans) {
    // Every coefficient first at half precision (64 scans), the DC refined (1 scan), then
    // as many AC refinements as make up the count.
    std::vector<jpeg_scan_info> script;
    script.reserve(128);
    // 64 first scans, each sending one coefficient without its lowest bit (Al 1).
    for (int k = 0; k < 64; ++k) script.push_back(singleCoefficientScan(k, 0, 1));
    script.push_back(singleCoefficientScan(0, 1, 0));
    // Refinements start at coefficient 1 and stop once the count is reached or coefficient 63 is
    // done. Asking for 70 scans adds refinements of coefficients 1 to 5 to the 65 fixed scans.
    for (int k = 1; static_cast<int>(script.size()) < scans && k < 64; ++k)
        script.push_back(singleCoefficientScan(k, 1, 0));
    return compress(image, JpegColours::Grey, 90, [&](jpeg_compress_struct& info) {
        // The script must stay alive until compression ends; it is complete before this point, so
        // no later push moves its storage.
        info.scan_info = script.data();
        info.num_scans = static_cast<int>(script.size());
    });
}

Bytes progressiveJpegRepeatingScan(const QImage& image, int repeats) {
    // A DC scan, then one scan of all AC coefficients 1 to 63, both at full precision. The fields
    // are components, index, Ss, Se, Ah, Al.
    const std::vector<jpeg_scan_info> script = {{1, {0}, 0, 0, 0, 0}, {1, {0}, 1, 63, 0, 0}};
    Bytes file = compress(image, JpegColours::Grey, 90, [&](jpeg_compress_struct& info) {
        info.scan_info = script.data();
        info.num_scans = static_cast<int>(script.size());
    });
    // The second start-of-scan marker opens the full-band scan; it runs to the end marker.
    const std::uint8_t startOfScan[] = {0xFF, 0xDA};
    auto scan = std::search(file.begin(), file.end(), startOfScan, startOfScan + 2);
    scan = std::search(scan + 2, file.end(), startOfScan, startOfScan + 2);
    // The copy stops 2 bytes before the end, leaving out the end-of-image marker.
    const Bytes repeated(scan, file.end() - 2);
    // Each extra copy goes in just before the end marker, so a `repeats` of 1 or less leaves the
    // file as compressed.
    for (int i = 1; i < repeats; ++i) file.insert(file.end() - 2, repeated.begin(), repeated.end());
    return file;
}

}  // namespace brontel::samples
