#include "render/picture_cache.h"

#include "render/shared_pictures.h"

namespace brontel {

const ShownPicture* PictureCache::pictureFor(const Bytes& bytes, std::uint64_t revision,
                                             const PictureNeed& need) {
    if (!valid_ || revision != revision_) {
        revision_ = revision;
        valid_ = true;
        none_ = false;
        picture_.reset();
        digest_ = pictureDigest(bytes);
    }
    if (none_) return nullptr;
    if (!picture_ || !servesNeed(*picture_, need)) {
        picture_.reset();  // let the store free it before decoding anew
        picture_ = sharedShownPicture(bytes, digest_, need);
        none_ = picture_ == nullptr;
    }
    return picture_.get();
}

}  // namespace brontel
