#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>

#include "render/decoded_picture.h"

namespace brontel {

// Decoded pictures shared by every face drawn from the same bytes (the same picture
// revision), so a batch that puts one picture on many buttons decodes it once. Safe to use
// from several threads. Holds at most kSharedPictureBytes of pixels; pictures beyond that are
// decoded for each face, as without sharing.
class SharedPictures {
public:
    static constexpr std::size_t kSharedPictureBytes = std::size_t{256} << 20;

    std::optional<DecodedPicture> pictureFor(const Bytes& bytes, std::uint64_t revision);

private:
    std::mutex mutex_;
    std::map<std::uint64_t, std::optional<DecodedPicture>> pictures_;
    std::size_t heldBytes_ = 0;
};

}  // namespace brontel
