#pragma once

#include <QByteArray>
#include <cstdint>
#include <functional>
#include <memory>

#include "model/shared_bytes.h"
#include "render/shown_picture.h"

namespace brontel {

// A picture a paint needs that no face holds yet: the bytes to decode and what to keep.
struct PictureRequest {
    SharedBytes bytes;
    QByteArray digest;
    std::uint64_t revision = 0;
    PictureNeed need;
};

// Takes a request to decode elsewhere, the picture to be found among the shared pictures once
// decoded; false when the paint is to decode it itself.
using DecodeLater = std::function<bool(const PictureRequest&)>;

// What a face keeps of its picture bytes between paints: the shown picture its last paint
// drew, shared with the other faces that hold the same bytes, until the bytes are set again
// or a paint needs what it does not hold.
class PictureCache {
public:
    // The picture a paint with `need` draws from the style's bytes, decoding them only when
    // neither this face nor any other holds it. Nothing when the bytes are no picture, or
    // while a decoding handed to decodeLater is awaited (then pending()).
    const ShownPicture* pictureFor(const SharedBytes& bytes, std::uint64_t revision,
                                   const PictureNeed& need);

    // Whether the last pictureFor left its decoding to decodeLater.
    bool pending() const { return pending_; }

    // Where pictures not yet decoded are sent instead of being decoded in the paint.
    void decodeLaterWith(DecodeLater decodeLater) { decodeLater_ = std::move(decodeLater); }

private:
    std::uint64_t revision_ = 0;
    bool valid_ = false;
    bool none_ = false;
    bool pending_ = false;
    DecodeLater decodeLater_;
    QByteArray digest_;
    std::shared_ptr<const ShownPicture> picture_;
};

}  // namespace brontel
