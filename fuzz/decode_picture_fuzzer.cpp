#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "checked_picture.h"
#include "render/decoded_picture.h"
#include "render/shown_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto picture = brontel::decodePicture({data, size});
    if (picture) brontel::fuzz::checkImage(picture->image);
    // The faces' path keeps only what it shows, shrinking as rows stream; it must agree with
    // the whole decoding on whether the bytes are a picture at all.
    const brontel::PictureNeed needs[] = {{2, QSize(270, 220), 1, 0xFFFFFF},
                                          {1, QSize(540, 440), 2, 0x000000}};
    const auto shown = brontel::decodeShownPictures({data, size}, needs);
    const auto* kept = std::get_if<std::vector<brontel::ShownPicture>>(&shown);
    if ((kept != nullptr) != picture.has_value()) std::abort();
    if (kept) {
        for (const auto& part : *kept) {
            if (part.natural != picture->image.size()) std::abort();
            if (!part.image.isNull()) brontel::fuzz::checkImage(part.image);
        }
    }
    return 0;
}
