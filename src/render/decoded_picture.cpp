#include "render/decoded_picture.h"

#include <new>

#include "render/picture/bmp_reader.h"
#include "render/picture/gif_reader.h"
#include "render/picture/icon_reader.h"
#include "render/picture/jpeg_reader.h"
#include "render/picture/pcx_reader.h"
#include "render/picture/picture_format.h"
#include "render/picture/picture_limits.h"
#include "render/picture/png_reader.h"
#include "render/picture/row_sink.h"

namespace brontel {
namespace {

ImageResult readImage(PictureKind kind, std::span<const std::uint8_t> bytes) {
    switch (kind) {
        case PictureKind::Jpeg:
            return readJpeg(bytes);
        case PictureKind::Bmp:
            return readBmp(bytes);
        case PictureKind::Icon:
        case PictureKind::Cursor:
            return readIcon(bytes);
        case PictureKind::Gif:
            return readGif(bytes);
        case PictureKind::Pcx256:
            return readPcx256(bytes);
        case PictureKind::PcxMono:
            return readPcxMono(bytes);
        case PictureKind::Png:
            return readPng(bytes);
    }
    return PictureError::Unrecognised;
}

// The formats whose decoders give rows one at a time stream them; the others, whose rasters
// are bounded by their file size, are decoded whole and then handed on.
std::optional<PictureError> readRows(PictureKind kind, std::span<const std::uint8_t> bytes,
                                     PictureRowSink& sink) {
    switch (kind) {
        case PictureKind::Jpeg:
            return readJpegRows(bytes, sink);
        case PictureKind::Png:
            return readPngRows(bytes, sink);
        case PictureKind::Gif:
            return readGifRows(bytes, sink);
        default:
            break;
    }
    ImageResult image = readImage(kind, bytes);
    if (const auto* error = std::get_if<PictureError>(&image)) return *error;
    return emitRows(std::get<QImage>(image), sink);
}

}  // namespace

PictureResult readPicture(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > kMaxPictureFileBytes) return PictureError::TooLarge;
    const auto kind = recognisePicture(bytes);
    if (!kind) return PictureError::Unrecognised;
    try {
        ImageResult image = readImage(*kind, bytes);
        if (const auto* error = std::get_if<PictureError>(&image)) return *error;
        return DecodedPicture{*kind, std::move(std::get<QImage>(image))};
    } catch (const std::bad_alloc&) {
        // A picture that cannot be had in the memory there is, is no picture.
        return PictureError::TooLarge;
    }
}

std::optional<DecodedPicture> decodePicture(std::span<const std::uint8_t> bytes) {
    PictureResult result = readPicture(bytes);
    if (auto* picture = std::get_if<DecodedPicture>(&result)) return std::move(*picture);
    return std::nullopt;
}

PictureStreamResult streamPicture(std::span<const std::uint8_t> bytes, PictureRowSink& sink) {
    if (bytes.size() > kMaxPictureFileBytes) return PictureError::TooLarge;
    const auto kind = recognisePicture(bytes);
    if (!kind) return PictureError::Unrecognised;
    try {
        if (const auto error = readRows(*kind, bytes, sink)) return *error;
        return *kind;
    } catch (const std::bad_alloc&) {
        return PictureError::TooLarge;
    }
}

}  // namespace brontel
