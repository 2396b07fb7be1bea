#pragma once

#include <QImage>
#include <array>
#include <vector>

#include "model/colour.h"

namespace brontel {

// Lays straight-alpha rows over one background colour exactly as flattenRowOver does, for a
// picture shrunk from its rows: a large picture's pixels go through a table of every
// (alpha, channel) result, built once for the background, instead of the blend's
// arithmetic per pixel. Remembers whether any pixel it saw was translucent.
class RowFlattener {
public:
    RowFlattener(Colour background, int width, bool large);

    Colour background() const { return background_; }
    // The row laid over the background; the row itself when all its pixels are opaque.
    const QRgb* flatten(const QRgb* pixels, int count);
    bool sawTranslucent() const { return translucent_; }

private:
    using Table = std::array<std::uint8_t, std::size_t{256} * 256>;  // [alpha][channel]

    Colour background_;
    std::vector<Table> tables_;  // red, green and blue; none for a small picture
    std::vector<QRgb> row_;
    bool translucent_ = false;
};

}  // namespace brontel
