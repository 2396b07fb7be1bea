#pragma once

#include <QByteArray>
#include <cstdint>
#include <memory>

#include "model/bytes.h"
#include "render/shown_picture.h"

namespace brontel {

// What a face keeps of its picture bytes between paints: the shown picture its last paint
// drew, shared with the other faces that hold the same bytes, until the bytes are set again
// or a paint needs what it does not hold.
class PictureCache {
public:
    // The picture a paint with `need` draws from the style's bytes, decoding them only when
    // neither this face nor any other holds it. Nothing when the bytes are no picture.
    const ShownPicture* pictureFor(const Bytes& bytes, std::uint64_t revision,
                                   const PictureNeed& need);

private:
    std::uint64_t revision_ = 0;
    bool valid_ = false;
    bool none_ = false;
    QByteArray digest_;
    std::shared_ptr<const ShownPicture> picture_;
};

}  // namespace brontel
