/*
 * Flattens rows of straight-alpha pixels over one background colour into a reused row buffer,
 * matching flattenRowOver; when built as large it first fills per-channel tables, so each pixel
 * becomes three lookups.
 */
#include "render/row_flattener.h"

#include <algorithm>

#include "render/picture_blend.h"

namespace brontel {

RowFlattener::RowFlattener(Colour background, int width, bool large)
    : background_(background), row_(static_cast<std::size_t>(std::max(width, 0))) {
    if (!large) return;
    tables_.resize(3);
    const int channels[3] = {redOf(background), greenOf(background), blueOf(background)};
    for (std::size_t c = 0; c < 3; ++c) {
        for (std::size_t alpha = 0; alpha < 256; ++alpha) {
            for (std::size_t value = 0; value < 256; ++value) {
                // An opaque pixel is its own blend, as flattenRowOver keeps it.
                const int blended = alpha == 255
                                        ? static_cast<int>(value)
                                        : blendChannel(static_cast<int>(value), channels[c],
                                                       static_cast<int>(alpha));
                // Indexed alpha * 256 + value: alpha 128 with red 200 is entry 32968.
                tables_[c][alpha * 256 + value] = static_cast<std::uint8_t>(blended);
            }
        }
    }
}

const QRgb* RowFlattener::flatten(const QRgb* pixels, int count) {
    // The colour bits start at zero, so after the AND only the alpha byte can remain, and it stays
    // 0xFF only when every pixel's alpha is 255; such a row is returned as given, without a copy.
    QRgb opaque = 0xFF000000u;
    for (int x = 0; x < count; ++x) opaque &= pixels[x];
    if (opaque == 0xFF000000u) return pixels;
    // Set once any row needs blending; flatten never clears it.
    translucent_ = true;
    if (tables_.empty()) {
        flattenRowOver(pixels, row_.data(), count, background_);
        return row_.data();
    }
    const auto* red = tables_[0].data();
    const auto* green = tables_[1].data();
    const auto* blue = tables_[2].data();
    for (int x = 0; x < count; ++x) {
        const QRgb pixel = pixels[x];
        // The alpha goes into the index's high byte, so OR-ing a channel value selects that
        // channel's entry.
        const std::size_t alpha = static_cast<std::size_t>(pixel >> 24) << 8;
        row_[static_cast<std::size_t>(x)] =
            qRgb(red[alpha | ((pixel >> 16) & 0xFFu)], green[alpha | ((pixel >> 8) & 0xFFu)],
                 blue[alpha | (pixel & 0xFFu)]);
    }
    return row_.data();
}

}  // namespace brontel
