#include "render/shared_pictures.h"

namespace brontel {

std::optional<DecodedPicture> SharedPictures::pictureFor(const Bytes& bytes,
                                                         std::uint64_t revision) {
    {
        const std::lock_guard lock(mutex_);
        if (const auto it = pictures_.find(revision); it != pictures_.end()) return it->second;
    }
    // Decoded outside the lock, so threads drawing other pictures do not wait; a thread that
    // decoded the same bytes meanwhile simply wins.
    std::optional<DecodedPicture> picture = decodePicture(bytes);
    const std::size_t size = picture ? static_cast<std::size_t>(picture->image.sizeInBytes()) : 0;
    const std::lock_guard lock(mutex_);
    if (heldBytes_ + size > kSharedPictureBytes) return picture;
    const auto [it, added] = pictures_.emplace(revision, std::move(picture));
    if (added) heldBytes_ += size;
    return it->second;
}

}  // namespace brontel
