#pragma once

#include <QImage>
#include <functional>

#include "model/bytes.h"

namespace brontel {

// The image as one complete PNG file, 8 bits per channel: colour with alpha (straight, not
// premultiplied) when the image's format has an alpha channel, colour alone otherwise. The
// file states the desktop's 96 dots per inch times `pixelRatio` as its physical density, so
// an image drawn at twice the size for a high-density screen keeps the ordinary one's
// physical size; it carries no time, text or colour space, so the same pixels always give
// the same bytes. Empty when the image has no pixels or cannot be encoded; callers pass the
// empty array on unchanged, as with encodeBmp.
Bytes encodePng(const QImage& image, int pixelRatio = 1);

// The format of Qt's whose rows libpng reads as they lie in memory, with an alpha channel or
// without: the format encodePngRows takes its rows in.
QImage::Format pngRowFormat(bool alpha);

// A PNG file of `size` as encodePng writes one, its rows handed over one at a time, each
// `size.width()` pixels in pngRowFormat(alpha) and read before the next is asked for. For an
// image made row by row, such as a picture with a border, which then never exists whole.
Bytes encodePngRows(QSize size, bool alpha, int pixelRatio,
                    const std::function<const uchar*(int y)>& rowAt);

}  // namespace brontel
