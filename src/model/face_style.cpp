/*
 * Stores new picture bytes under a revision drawn from one counter shared by all styles and
 * threads, starting at 1.
 */
#include "model/face_style.h"

#include <atomic>

namespace brontel {

void FaceStyle::setPicture(Bytes picture) {
    static std::atomic<std::uint64_t> nextRevision{1};
    picture_ = SharedBytes(std::move(picture));
    pictureRevision_ = nextRevision.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace brontel
