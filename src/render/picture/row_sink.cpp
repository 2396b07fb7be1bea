/*
 * Builds the whole picture for WholeImageSink: begin allocates one image through newPictureImage,
 * and row and spacedRow copy each decoded pixel into its scan line.
 */
#include "render/picture/row_sink.h"

#include <cstring>

#include "render/picture/picture_limits.h"

namespace brontel {

bool WholeImageSink::begin(QSize size, bool alpha) {
    const auto format = alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    ImageResult image = newPictureImage(size.width(), size.height(), format);
    // Any result that is not a QImage makes begin return false, so the reader stops with TooLarge.
    if (!std::holds_alternative<QImage>(image)) return false;
    image_ = std::move(std::get<QImage>(image));
    return true;
}

void WholeImageSink::row(int y, const QRgb* pixels) {
    std::memcpy(image_.scanLine(y), pixels, static_cast<std::size_t>(image_.width()) * 4);
}

void WholeImageSink::spacedRow(int y, int firstX, int step, const QRgb* pixels, int count) {
    auto* out = reinterpret_cast<QRgb*>(image_.scanLine(y));
    for (int i = 0; i < count; ++i) out[firstX + i * step] = pixels[i];
}

}  // namespace brontel
