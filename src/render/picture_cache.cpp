#include "render/picture_cache.h"

namespace brontel {

const std::optional<DecodedPicture>& PictureCache::pictureFor(const Bytes& bytes,
                                                              std::uint64_t revision) {
    if (!valid_ || revision != revision_) {
        picture_ = decodePicture(bytes);
        revision_ = revision;
        valid_ = true;
    }
    return picture_;
}

void PictureCache::adopt(std::optional<DecodedPicture> picture, std::uint64_t revision) {
    picture_ = std::move(picture);
    revision_ = revision;
    valid_ = true;
}

}  // namespace brontel
