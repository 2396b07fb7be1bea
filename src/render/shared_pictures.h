#pragma once

#include <QByteArray>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "render/decoded_picture.h"
#include "render/shown_picture.h"

namespace brontel {

// Names picture bytes by their content (length and a 128-bit hash), so faces holding equal
// bytes find one picture.
QByteArray pictureDigest(std::span<const std::uint8_t> bytes);

// The shown picture for `need` of the bytes named `digest`, shared by every face that holds
// the same bytes and asks what it serves: the bytes are decoded only when no live picture
// of theirs serves the need. The last few pictures made stay held a while after their faces
// let go. Nothing when the bytes are no picture.
std::shared_ptr<const ShownPicture> sharedShownPicture(std::span<const std::uint8_t> bytes,
                                                       const QByteArray& digest,
                                                       const PictureNeed& need);

// A picture a paint to come will draw: its bytes and what the paint needs of them.
struct PictureUse {
    std::span<const std::uint8_t> bytes;
    PictureNeed need;
};

// The shown pictures for every use, each distinct picture decoded at most once for all the
// needs no live picture serves yet, whatever their placements, sizes and backgrounds: the
// faces painted while the result is held find theirs among the shared pictures. Bytes that
// are no picture give nothing.
std::vector<std::shared_ptr<const ShownPicture>> holdShownPictures(
    std::span<const PictureUse> uses);

// What is already known of the bytes named `digest` for `need`, without decoding: a live
// picture that serves it, nullptr when the bytes were found to be no picture, nothing when
// they must be decoded.
std::optional<std::shared_ptr<const ShownPicture>> knownShownPicture(const QByteArray& digest,
                                                                     const PictureNeed& need);

// Why the bytes are no picture, or nothing when they are one. Decodes them once, keeping
// what an unshrunk placement shows; the faces that later draw these bytes share that
// instead of decoding again. The last few checked pictures are kept for them.
std::optional<PictureError> checkPicture(std::span<const std::uint8_t> bytes);

}  // namespace brontel
