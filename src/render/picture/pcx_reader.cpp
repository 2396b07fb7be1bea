#include "render/picture/pcx_reader.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "render/picture/byte_reader.h"
#include "render/picture/palette.h"
#include "render/picture/picture_limits.h"

namespace brontel {
namespace {

constexpr std::size_t kHeaderBytes = 128;
constexpr std::size_t kPaletteBytes = 769;  // the 0x0C marker and 256 RGB entries
constexpr std::uint8_t kPaletteMarker = 0x0C;
constexpr std::uint8_t kRunFlags = 0xC0;
constexpr std::size_t kLongestRun = 63;
// Writers pad lines to an even number of bytes; a few pad to four.
constexpr std::size_t kLinePaddingLimit = 4;

struct PcxHeader {
    unsigned bitsPerPixel = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
    unsigned planes = 0;
    std::size_t bytesPerLine = 0;
};

std::optional<PcxHeader> readHeader(std::span<const std::uint8_t> bytes) {
    ByteReader reader(bytes, 3);
    PcxHeader header;
    header.bitsPerPixel = reader.u8();
    const int xMin = reader.u16(), yMin = reader.u16();
    const int xMax = reader.u16(), yMax = reader.u16();
    header.width = std::int64_t{xMax} - xMin + 1;
    header.height = std::int64_t{yMax} - yMin + 1;
    ByteReader planes(bytes, 65);
    header.planes = planes.u8();
    header.bytesPerLine = planes.u16();
    if (!reader.ok() || !planes.ok() || bytes.size() < kHeaderBytes) return std::nullopt;
    return header;
}

// Checks the header against the one layout a reader takes, then the picture's size.
std::optional<PictureError> layoutError(const PcxHeader& header, unsigned bitsPerPixel) {
    if (header.bitsPerPixel != bitsPerPixel || header.planes != 1) return PictureError::Unsupported;
    if (const auto error = pictureSizeError(header.width, header.height)) return error;
    const auto width = static_cast<std::size_t>(header.width);
    const auto needed = rowBytes(width, bitsPerPixel, 1);
    const auto padded = rowBytes(width, bitsPerPixel, kLinePaddingLimit);
    if (!needed || !padded || header.bytesPerLine < *needed) return PictureError::Malformed;
    // Lines hold their pixels and a little padding. A wider line would only make a small file
    // claim a buffer of its line width times its height: 64 KiB for every line of a 1-pixel
    // picture.
    if (header.bytesPerLine > *padded) return PictureError::Malformed;
    return std::nullopt;
}

// Expands run-length data one scan line at a time. Runs may cross scan lines; a run past the
// last line is cut.
class RunExpander {
public:
    explicit RunExpander(std::span<const std::uint8_t> data) : data_(data) {}

    // Fills the next scan line; false when the data ends before it is full.
    bool fill(std::span<std::uint8_t> line) {
        std::size_t filled = 0;
        while (filled < line.size()) {
            if (pending_ == 0 && !nextRun()) return false;
            const std::size_t count = std::min(pending_, line.size() - filled);
            std::fill_n(line.begin() + static_cast<std::ptrdiff_t>(filled), count, value_);
            filled += count;
            pending_ -= count;
        }
        return true;
    }

private:
    bool nextRun() {
        if (in_ == data_.size()) return false;
        pending_ = 1;
        value_ = data_[in_++];
        if ((value_ & kRunFlags) == kRunFlags) {
            if (in_ == data_.size()) return false;
            pending_ = value_ & ~kRunFlags;
            value_ = data_[in_++];
        }
        return true;
    }

    std::span<const std::uint8_t> data_;
    std::size_t in_ = 0;
    std::size_t pending_ = 0;
    std::uint8_t value_ = 0;
};

// Hands each scan line on as it is expanded: one line is held, never the picture.
template <typename PixelOf>
std::optional<PictureError> readPcxRows(std::span<const std::uint8_t> bytes, unsigned bitsPerPixel,
                                        std::span<const std::uint8_t> runs, PixelOf pixelOf,
                                        PictureRowSink& sink) {
    const auto header = readHeader(bytes);
    if (!header) return PictureError::Malformed;
    if (const auto error = layoutError(*header, bitsPerPixel)) return *error;
    const auto size =
        checkedProduct(header->bytesPerLine, static_cast<std::size_t>(header->height));
    if (!size) return PictureError::TooLarge;
    // No run is longer than 63 bytes, so short data cannot fill a large picture: refuse it
    // before anything is allocated.
    const auto reach = checkedProduct(runs.size(), kLongestRun);
    if (reach && *reach < *size) return PictureError::Malformed;
    const auto width = static_cast<int>(header->width);
    if (!sink.begin(QSize(width, static_cast<int>(header->height)), false))
        return PictureError::TooLarge;
    std::vector<std::uint8_t> line(header->bytesPerLine);
    std::vector<QRgb> out(static_cast<std::size_t>(width));
    RunExpander expander(runs);
    for (int y = 0; y < header->height; ++y) {
        if (!expander.fill(line)) return PictureError::Malformed;
        for (int x = 0; x < width; ++x) out[static_cast<std::size_t>(x)] = pixelOf(line.data(), x);
        sink.row(y, out.data());
    }
    return std::nullopt;
}

std::optional<Palette> pcx256Palette(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kHeaderBytes + kPaletteBytes) return std::nullopt;
    const auto tail = bytes.last(kPaletteBytes);
    if (tail[0] != kPaletteMarker) return std::nullopt;
    Palette palette;
    for (std::size_t i = 0; i < palette.size(); ++i)
        palette[i] = qRgb(tail[1 + 3 * i], tail[2 + 3 * i], tail[3 + 3 * i]);
    return palette;
}

QRgb monoPixel(const std::uint8_t* line, int x) {
    return (line[x / 8] >> (7 - x % 8)) & 1 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
}

}  // namespace

std::optional<PictureError> readPcx256Rows(std::span<const std::uint8_t> bytes,
                                           PictureRowSink& sink) {
    const auto palette = pcx256Palette(bytes);
    if (!palette) return PictureError::Malformed;
    const auto runs = bytes.subspan(kHeaderBytes, bytes.size() - kHeaderBytes - kPaletteBytes);
    const auto pixelOf = [&palette](const std::uint8_t* line, int x) {
        return (*palette)[line[x]];
    };
    return readPcxRows(bytes, 8, runs, pixelOf, sink);
}

std::optional<PictureError> readPcxMonoRows(std::span<const std::uint8_t> bytes,
                                            PictureRowSink& sink) {
    if (bytes.size() < kHeaderBytes) return PictureError::Malformed;
    return readPcxRows(bytes, 1, bytes.subspan(kHeaderBytes), monoPixel, sink);
}

ImageResult readPcx256(std::span<const std::uint8_t> bytes) {
    return readWholeImage([bytes](PictureRowSink& sink) { return readPcx256Rows(bytes, sink); });
}

ImageResult readPcxMono(std::span<const std::uint8_t> bytes) {
    return readWholeImage([bytes](PictureRowSink& sink) { return readPcxMonoRows(bytes, sink); });
}

}  // namespace brontel
