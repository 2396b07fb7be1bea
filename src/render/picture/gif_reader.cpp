#include "render/picture/gif_reader.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "render/picture/byte_reader.h"
#include "render/picture/gif_lzw.h"
#include "render/picture/palette.h"
#include "render/picture/picture_limits.h"

namespace brontel {
namespace {

constexpr std::size_t kSignatureBytes = 6;
constexpr std::uint8_t kExtension = 0x21;
constexpr std::uint8_t kImageDescriptor = 0x2C;
constexpr std::uint8_t kHasColourTable = 0x80;
constexpr std::uint8_t kInterlaced = 0x40;

struct Frame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool interlaced = false;
};

// A colour table follows its descriptor when the flags say so; its size is in their low bits.
bool readColourTable(ByteReader& reader, std::uint8_t flags, Palette& palette) {
    if (!(flags & kHasColourTable)) return false;
    const std::size_t entries = std::size_t{2} << (flags & 7);
    for (std::size_t i = 0; i < entries; ++i) {
        const auto rgb = reader.take(3);
        if (rgb.empty()) return false;
        palette[i] = qRgb(rgb[0], rgb[1], rgb[2]);
    }
    return true;
}

// The data of a chain of sub-blocks, each led by its length, up to the empty one.
std::optional<std::vector<std::uint8_t>> joinSubBlocks(ByteReader& reader) {
    std::vector<std::uint8_t> data;
    while (const std::uint8_t length = reader.u8()) {
        const auto block = reader.take(length);
        data.insert(data.end(), block.begin(), block.end());
    }
    if (!reader.ok()) return std::nullopt;
    return data;
}

// Skips extensions up to the first image descriptor; false when none comes.
bool seekFirstImage(ByteReader& reader) {
    for (;;) {
        const std::uint8_t block = reader.u8();
        if (!reader.ok()) return false;
        if (block == kImageDescriptor) return true;
        if (block != kExtension) return false;
        reader.skip(1);  // label
        if (!joinSubBlocks(reader)) return false;
    }
}

Frame readFrame(ByteReader& reader, Palette& palette, bool& hasPalette) {
    Frame frame;
    frame.left = reader.u16();
    frame.top = reader.u16();
    frame.width = reader.u16();
    frame.height = reader.u16();
    const std::uint8_t flags = reader.u8();
    frame.interlaced = flags & kInterlaced;
    if (flags & kHasColourTable) hasPalette = readColourTable(reader, flags, palette);
    return frame;
}

// Where each row of the image lies among the stored rows: an interlaced image stores every
// 8th row from 0, every 8th from 4, every 4th from 2, then every 2nd from 1.
std::vector<int> storedPlaceOfRows(int height, bool interlaced) {
    std::vector<int> place(static_cast<std::size_t>(height));
    int stored = 0;
    const auto take = [&](int start, int step) {
        for (int y = start; y < height; y += step) place[static_cast<std::size_t>(y)] = stored++;
    };
    if (!interlaced) {
        take(0, 1);
        return place;
    }
    take(0, 8);
    take(4, 8);
    take(2, 4);
    take(1, 2);
    return place;
}

// Hands on the picture's rows: the background colour, with the image at its place, cut at
// the screen's edges. Only one row of the screen is ever held.
std::optional<PictureError> emitScreen(QSize size, const Frame& frame, QRgb background,
                                       const std::vector<std::uint8_t>& indices,
                                       const Palette& palette, PictureRowSink& sink) {
    if (!sink.begin(size, false)) return PictureError::TooLarge;
    const std::vector<int> place = storedPlaceOfRows(frame.height, frame.interlaced);
    const int visibleWidth = std::clamp(size.width() - frame.left, 0, frame.width);
    std::vector<QRgb> row(static_cast<std::size_t>(size.width()));
    for (int y = 0; y < size.height(); ++y) {
        std::fill(row.begin(), row.end(), background);
        const int frameRow = y - frame.top;
        if (frameRow >= 0 && frameRow < frame.height && visibleWidth > 0) {
            const std::uint8_t* index =
                indices.data() + std::size_t(place[std::size_t(frameRow)]) * frame.width;
            for (int x = 0; x < visibleWidth; ++x)
                row[std::size_t(frame.left) + std::size_t(x)] = palette[index[x]];
        }
        sink.row(y, row.data());
    }
    return std::nullopt;
}

// The picture is the logical screen. A first image that does not fit it in size marks a
// broken screen size, as browsers also take it: the image alone is then the picture.
QSize pictureSize(QSize screen, Frame& frame) {
    if (frame.width <= screen.width() && frame.height <= screen.height()) return screen;
    frame.left = frame.top = 0;
    return QSize(frame.width, frame.height);
}

std::optional<PictureError> decodeFirstImage(ByteReader& reader, QSize screen, QRgb background,
                                             const Palette& global, bool hasGlobal,
                                             PictureRowSink& sink) {
    Palette palette = global;
    bool hasPalette = hasGlobal;
    Frame frame = readFrame(reader, palette, hasPalette);
    const int minCodeSize = reader.u8();
    if (!reader.ok() || !hasPalette) return PictureError::Malformed;
    if (const auto error = pictureSizeError(frame.width, frame.height)) return *error;
    const QSize size = pictureSize(screen, frame);
    if (const auto error = pictureSizeError(size.width(), size.height())) return *error;
    const auto data = joinSubBlocks(reader);
    if (!data) return PictureError::Malformed;
    // The first image alone sets what is allocated; the screen around it is only rows of
    // the background colour, made one at a time.
    const std::size_t pixels = std::size_t(frame.width) * std::size_t(frame.height);
    auto indices = decodeGifLzw(*data, minCodeSize, pixels);
    if (const auto* error = std::get_if<PictureError>(&indices)) return *error;
    return emitScreen(size, frame, background, std::get<std::vector<std::uint8_t>>(indices),
                      palette, sink);
}

}  // namespace

std::optional<PictureError> readGifRows(std::span<const std::uint8_t> bytes, PictureRowSink& sink) {
    ByteReader reader(bytes, kSignatureBytes);
    const int screenWidth = reader.u16();
    const int screenHeight = reader.u16();
    const std::uint8_t flags = reader.u8();
    const std::uint8_t backgroundIndex = reader.u8();
    reader.skip(1);  // pixel aspect ratio
    Palette global = blackPalette();
    const bool hasGlobal = readColourTable(reader, flags, global);
    if (!reader.ok() || !seekFirstImage(reader)) return PictureError::Malformed;
    const QRgb background = global[backgroundIndex];
    return decodeFirstImage(reader, QSize(screenWidth, screenHeight), background, global, hasGlobal,
                            sink);
}

ImageResult readGif(std::span<const std::uint8_t> bytes) {
    return readWholeImage([bytes](PictureRowSink& sink) { return readGifRows(bytes, sink); });
}

}  // namespace brontel
