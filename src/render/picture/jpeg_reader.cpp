#include "render/picture/jpeg_reader.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <new>

// libjpeg's headers need FILE and size_t declared first.
#include <jerror.h>
#include <jpeglib.h>

#include "render/picture/picture_limits.h"

namespace brontel {
namespace {

static_assert(std::endian::native == std::endian::little,
              "JCS_EXT_BGRA rows are Format_RGB32 pixels only on little-endian machines");

// Far above any photograph's need, yet a hostile file cannot have libjpeg allocate more.
constexpr long kMaxJpegMemory = 256L << 20;
// Each scan of a progressive file is decoded over the whole picture; many tiny scans would
// make a small file decode for minutes.
constexpr int kMaxJpegScans = 100;
// A progressive file's scans each revisit the coefficients of the components and the
// frequency band they carry, so its decoding costs the sum of those. The usual scripts touch
// each coefficient two to three times; this leaves room for eight passes over the largest
// picture's three full-size components, while a small file of many scans over a large
// picture is refused at the scan that would exceed it rather than after minutes of work.
constexpr std::uint64_t kMaxJpegScanWork = std::uint64_t{8} * 3 * kMaxPicturePixels;

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    PictureError error;
};

[[noreturn]] void failWith(j_common_ptr info, PictureError error) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    errors->error = error;
    std::longjmp(errors->jump, 1);
}

// libjpeg must never end the program nor write to the terminal.
[[noreturn]] void onError(j_common_ptr info) {
    const bool outOfMemory =
        info->err->msg_code == JERR_OUT_OF_MEMORY || info->err->msg_code == JERR_NO_BACKING_STORE;
    failWith(info, outOfMemory ? PictureError::TooLarge : PictureError::Malformed);
}

// Damage libjpeg can step over (stray bytes between markers, say) is borne, but a file that
// ends early, or a scan whose data stops short, is truncated: libjpeg would fill the rest
// with grey, and a small file could claim a vast picture and cost seconds of work.
void onMessage(j_common_ptr info, int level) {
    const int code = info->err->msg_code;
    if (level < 0 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER))
        failWith(info, PictureError::Malformed);
}

struct JpegProgress {
    jpeg_progress_mgr manager{};
    int countedScan = 0;
    std::uint64_t work = 0;
};

// The coefficients one scan decodes: for every component in it, its blocks times the width
// of the scan's frequency band.
std::uint64_t scanWork(const jpeg_decompress_struct& info) {
    const auto band = static_cast<std::uint64_t>(std::max(info.Se - info.Ss + 1, 1));
    std::uint64_t work = 0;
    for (int i = 0; i < info.comps_in_scan; ++i) {
        const jpeg_component_info* component = info.cur_comp_info[i];
        work += std::uint64_t{component->width_in_blocks} * component->height_in_blocks * band;
    }
    return work;
}

// Called as libjpeg reads; counts each scan's work once, when the scan begins.
void onProgress(j_common_ptr info) {
    auto* decoder = reinterpret_cast<j_decompress_ptr>(info);
    auto* progress = reinterpret_cast<JpegProgress*>(decoder->progress);
    if (decoder->input_scan_number > kMaxJpegScans) failWith(info, PictureError::TooLarge);
    if (!decoder->progressive_mode || decoder->input_scan_number == progress->countedScan) return;
    progress->countedScan = decoder->input_scan_number;
    progress->work += scanWork(*decoder);
    if (progress->work > kMaxJpegScanWork) failWith(info, PictureError::TooLarge);
}

struct JpegDecoder {
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    JpegProgress progress{};
    PictureRowSink* sink = nullptr;
    QImage row;
};

// Files stored as CMYK come out as CMYK; Adobe stores them inverted (0 is full ink).
void convertCmykRow(std::uint8_t* p, int width, bool inverted) {
    for (int x = 0; x < width; ++x, p += 4) {
        int c = p[0], m = p[1], yellow = p[2], k = p[3];
        if (!inverted) c = 255 - c, m = 255 - m, yellow = 255 - yellow, k = 255 - k;
        reinterpret_cast<QRgb*>(p)[0] =
            qRgb((c * k + 127) / 255, (m * k + 127) / 255, (yellow * k + 127) / 255);
    }
}

void chooseOutput(jpeg_decompress_struct& info) {
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;
}

// Everything libjpeg may jump out of happens in here, and nothing in here has a destructor
// for the jump to skip.
bool decodeGuarded(JpegDecoder& d, std::span<const std::uint8_t> bytes) {
    if (setjmp(d.errors.jump)) return false;
    jpeg_create_decompress(&d.info);
    d.info.mem->max_memory_to_use = kMaxJpegMemory;
    d.info.progress = &d.progress.manager;
    jpeg_mem_src(&d.info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&d.info, TRUE);
    if (const auto error = pictureSizeError(d.info.image_width, d.info.image_height)) {
        d.errors.error = *error;
        return false;
    }
    chooseOutput(d.info);
    // Allocates libjpeg's buffers, within its cap, and reads all scans of a progressive file.
    jpeg_start_decompress(&d.info);
    const int width = static_cast<int>(d.info.output_width);
    d.row = QImage(width, 1, QImage::Format_RGB32);
    if (d.row.isNull() || !d.sink->begin(QSize(width, int(d.info.output_height)), false)) {
        d.errors.error = PictureError::TooLarge;
        return false;
    }
    const bool cmyk = d.info.out_color_space == JCS_CMYK;
    while (d.info.output_scanline < d.info.output_height) {
        const int y = static_cast<int>(d.info.output_scanline);
        JSAMPROW row = d.row.scanLine(0);
        jpeg_read_scanlines(&d.info, &row, 1);
        if (cmyk) convertCmykRow(row, width, d.info.saw_Adobe_marker);
        d.sink->row(y, reinterpret_cast<const QRgb*>(row));
    }
    return true;
}

}  // namespace

std::optional<PictureError> readJpegRows(std::span<const std::uint8_t> bytes,
                                         PictureRowSink& sink) {
    JpegDecoder d;
    d.sink = &sink;
    d.info.err = jpeg_std_error(&d.errors.manager);
    d.errors.manager.error_exit = onError;
    d.errors.manager.emit_message = onMessage;
    d.errors.error = PictureError::Malformed;
    d.progress.manager.progress_monitor = onProgress;
    bool decoded = false;
    try {
        decoded = decodeGuarded(d, bytes);
    } catch (const std::bad_alloc&) {
        d.errors.error = PictureError::TooLarge;
    }
    jpeg_destroy_decompress(&d.info);
    if (!decoded) return d.errors.error;
    return std::nullopt;
}

ImageResult readJpeg(std::span<const std::uint8_t> bytes) {
    return readWholeImage([bytes](PictureRowSink& sink) { return readJpegRows(bytes, sink); });
}

}  // namespace brontel
