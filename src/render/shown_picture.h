#pragma once

#include <QImage>
#include <QSize>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "model/colour.h"
#include "render/decoded_picture.h"

namespace brontel {

// What one paint asks of a face's picture: its placement, the interior it lies in (device
// pixels), device pixels per picture pixel, and the effective background colour that
// translucent pixels are laid over.
struct PictureNeed {
    int pictureMode = 2;
    QSize interior;
    int pixelRatio = 1;
    Colour background = 0;

    bool operator==(const PictureNeed&) const = default;
};

// What a face keeps of its picture: never more than a paint can show. Either the top-left
// part (at least the largest face, in picture pixels; the whole picture when smaller), as
// decoded, which every placement draws that does not shrink the picture; or, for a centred
// picture that must shrink, the shrunk picture itself, averaged while the rows were decoded.
struct ShownPicture {
    PictureKind kind = PictureKind::Bmp;
    QSize natural;  // the picture's own size
    QImage image;   // the top-left part, or the shrunk picture (null when shrunk to nothing)
    bool shrunk = false;
    // The background colour translucent pixels were laid over before a shrink; nothing when
    // none was translucent, so the shrunk picture suits every background.
    std::optional<Colour> laidOver;
};

// The device size a centred picture is shrunk to for `need`, or nothing when the picture is
// drawn at its natural size (always so in the other placements).
std::optional<QSize> shrunkSize(QSize natural, const PictureNeed& need);

// Whether `shown` holds what a paint with `need` draws.
bool servesNeed(const ShownPicture& shown, const PictureNeed& need);

using ShownPictureResult = std::variant<ShownPicture, PictureError>;

// Decodes `bytes` once, keeping only what `need` calls for: the top-left part, or the
// shrunk picture averaged as the rows come. Errors as readPicture.
ShownPictureResult decodeShownPicture(std::span<const std::uint8_t> bytes, const PictureNeed& need);

using ShownPicturesResult = std::variant<std::vector<ShownPicture>, PictureError>;

// The same for several needs from one decoding: one shown picture per need, in order.
ShownPicturesResult decodeShownPictures(std::span<const std::uint8_t> bytes,
                                        std::span<const PictureNeed> needs);

}  // namespace brontel
