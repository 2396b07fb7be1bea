/*
 * Picks a reader from the file's first bytes and runs it, either gathering its rows into one image
 * (readPicture, decodePicture) or handing them straight to the caller's sink (streamPicture). Both
 * paths check the file-size limit first, then recognise the kind, then dispatch through readRows,
 * and each turns an escaping bad_alloc into TooLarge. decodePicture is readPicture with the error
 * reason dropped.
 */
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

// Every reader hands its rows on as it decodes them; none holds the whole raster.
std::optional<PictureError> readRows(PictureKind kind, std::span<const std::uint8_t> bytes,
                                     PictureRowSink& sink) {
    // Every PictureKind has a case; icons and cursors share one reader.
    switch (kind) {
        case PictureKind::Jpeg:
            return readJpegRows(bytes, sink);
        case PictureKind::Bmp:
            return readBmpRows(bytes, sink);
        case PictureKind::Icon:
        case PictureKind::Cursor:
            return readIconRows(bytes, sink);
        case PictureKind::Gif:
            return readGifRows(bytes, sink);
        case PictureKind::Pcx256:
            return readPcx256Rows(bytes, sink);
        case PictureKind::PcxMono:
            return readPcxMonoRows(bytes, sink);
        case PictureKind::Png:
            return readPngRows(bytes, sink);
    }
    // Reached only for a value outside the enumerators, such as an integer cast to PictureKind.
    return PictureError::Unrecognised;
}

}  // namespace

PictureResult readPicture(std::span<const std::uint8_t> bytes) {
    // Checked before recognition, so an oversized file is TooLarge even when its format is
    // unknown.
    if (bytes.size() > kMaxPictureFileBytes) return PictureError::TooLarge;
    const auto kind = recognisePicture(bytes);
    if (!kind) return PictureError::Unrecognised;
    try {
        // readWholeImage hands the reader a sink; its result holds either the reader's error or
        // the finished image.
        ImageResult image =
            readWholeImage([&](PictureRowSink& sink) { return readRows(*kind, bytes, sink); });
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
        // readRows gives nullopt on success, so the kind is returned only then; rows already sent
        // to the sink before an error stay sent.
        if (const auto error = readRows(*kind, bytes, sink)) return *error;
        return *kind;
    } catch (const std::bad_alloc&) {
        return PictureError::TooLarge;
    }
}

}  // namespace brontel
