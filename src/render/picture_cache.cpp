/*
 * Keeps one face's picture across paints, keyed by the bytes' revision; a new revision drops the
 * picture and recomputes the digest before any lookup.
 */
#include "render/picture_cache.h"

#include "render/shared_pictures.h"

namespace brontel {

const ShownPicture* PictureCache::pictureFor(const SharedBytes& bytes, std::uint64_t revision,
                                             const PictureNeed& need) {
    // Cleared first, so pending() describes only this call.
    pending_ = false;
    if (!valid_ || revision != revision_) {
        revision_ = revision;
        valid_ = true;
        none_ = false;
        picture_.reset();
        digest_ = pictureDigest(bytes.get());
    }
    if (none_) return nullptr;
    if (picture_ && servesNeed(*picture_, need)) return picture_.get();
    picture_.reset();  // let the store free it before decoding anew
    if (const auto known = knownShownPicture(digest_, need)) {
        picture_ = *known;
    } else if (decodeLater_ && decodeLater_(PictureRequest{bytes, digest_, revision, need})) {
        pending_ = true;
        return nullptr;
    } else {
        picture_ = sharedShownPicture(bytes.get(), digest_, need);
    }
    // Remembers bytes that gave no picture, so later calls with this revision return null without
    // decoding again.
    none_ = picture_ == nullptr;
    return picture_.get();
}

}  // namespace brontel
