#include "render/shown_picture.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "model/initial_styles.h"
#include "render/area_average.h"
#include "render/picture/row_sink.h"
#include "render/picture_blend.h"
#include "render/picture_placement.h"

namespace brontel {
namespace {

// The picture pixels a top-left, tiled or centred-unshrunk picture can show: the largest
// face, or the interior in picture pixels (rounded up) if a caller paints a larger one.
QSize shownPart(QSize natural, const PictureNeed& need) {
    const int ratio = std::max(need.pixelRatio, 1);
    const int width = std::max(kMaxButtonWidth, (need.interior.width() + ratio - 1) / ratio);
    const int height = std::max(kMaxButtonHeight, (need.interior.height() + ratio - 1) / ratio);
    return natural.boundedTo(QSize(width, height));
}

// Keeps the rows a paint can show as they come out of the decoder.
class ShownPartSink : public PictureRowSink {
public:
    explicit ShownPartSink(const PictureNeed& need) : need_(need) {}

    bool begin(QSize size, bool alpha) override {
        shown_.natural = size;
        alpha_ = alpha;
        if (const auto target = shrunkSize(size, need_)) {
            shown_.shrunk = true;
            averager_.emplace(size, *target);
            if (alpha) flat_.resize(static_cast<std::size_t>(size.width()));
            return true;
        }
        const auto format = alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        shown_.image = QImage(shownPart(size, need_), format);
        return !shown_.image.isNull();
    }

    void row(int y, const QRgb* pixels) override {
        if (averager_) {
            averager_->addRow(y, alpha_ ? flattened(pixels, flat_.size()) : pixels);
        } else if (y < shown_.image.height()) {
            const auto bytes = static_cast<std::size_t>(shown_.image.width()) * sizeof(QRgb);
            std::memcpy(shown_.image.scanLine(y), pixels, bytes);
        }
    }

    void spacedRow(int y, int firstX, int step, const QRgb* pixels, int count) override {
        if (averager_) {
            const QRgb* opaque = alpha_ ? flattened(pixels, std::size_t(count)) : pixels;
            averager_->addSpacedRow(y, firstX, step, opaque, count);
        } else if (y < shown_.image.height()) {
            auto* out = reinterpret_cast<QRgb*>(shown_.image.scanLine(y));
            for (int i = 0, x = firstX; i < count && x < shown_.image.width(); ++i, x += step)
                out[x] = pixels[i];
        }
    }

    ShownPicture take(PictureKind kind) {
        shown_.kind = kind;
        if (averager_) shown_.image = averager_->take();
        if (translucent_) shown_.laidOver = need_.background;
        return std::move(shown_);
    }

private:
    // The row laid over the background, as the whole picture would be before a shrink. An
    // opaque row is its own blend.
    const QRgb* flattened(const QRgb* pixels, std::size_t count) {
        QRgb opaque = 0xFF000000u;
        for (std::size_t x = 0; x < count; ++x) opaque &= pixels[x];
        if (opaque == 0xFF000000u) return pixels;
        translucent_ = true;
        flattenRowOver(pixels, flat_.data(), static_cast<int>(count), need_.background);
        return flat_.data();
    }

    PictureNeed need_;
    ShownPicture shown_;
    bool alpha_ = false;
    bool translucent_ = false;
    std::optional<AreaAverager> averager_;
    std::vector<QRgb> flat_;
};

// Hands every row to each of several sinks, so one decoding serves several needs.
class TeeSink : public PictureRowSink {
public:
    explicit TeeSink(std::span<ShownPartSink> sinks) : sinks_(sinks) {}

    bool begin(QSize size, bool alpha) override {
        return std::all_of(sinks_.begin(), sinks_.end(),
                           [&](ShownPartSink& sink) { return sink.begin(size, alpha); });
    }

    void row(int y, const QRgb* pixels) override {
        for (ShownPartSink& sink : sinks_) sink.row(y, pixels);
    }

    void spacedRow(int y, int firstX, int step, const QRgb* pixels, int count) override {
        for (ShownPartSink& sink : sinks_) sink.spacedRow(y, firstX, step, pixels, count);
    }

private:
    std::span<ShownPartSink> sinks_;
};

}  // namespace

std::optional<QSize> shrunkSize(QSize natural, const PictureNeed& need) {
    if (std::clamp(need.pictureMode, 0, 2) != 2) return std::nullopt;
    const QSize device = natural * std::max(need.pixelRatio, 1);
    const QRect placed = centredPlacement(device, QRect(QPoint(0, 0), need.interior));
    if (placed.size() == device) return std::nullopt;
    return placed.size();
}

bool servesNeed(const ShownPicture& shown, const PictureNeed& need) {
    const auto target = shrunkSize(shown.natural, need);
    if (!target) {
        const QSize part = shownPart(shown.natural, need);
        return !shown.shrunk && shown.image.width() >= part.width() &&
               shown.image.height() >= part.height();
    }
    if (!shown.shrunk) return false;
    const QSize size = shown.image.isNull() ? QSize(0, 0) : shown.image.size();
    const QSize wanted = target->isEmpty() ? QSize(0, 0) : *target;
    return size == wanted && (!shown.laidOver || *shown.laidOver == need.background);
}

ShownPicturesResult decodeShownPictures(std::span<const std::uint8_t> bytes,
                                        std::span<const PictureNeed> needs) {
    std::vector<ShownPartSink> sinks(needs.begin(), needs.end());
    TeeSink tee(sinks);
    const PictureStreamResult result = streamPicture(bytes, tee);
    if (const auto* error = std::get_if<PictureError>(&result)) return *error;
    try {
        std::vector<ShownPicture> pictures;
        pictures.reserve(sinks.size());
        for (ShownPartSink& sink : sinks)
            pictures.push_back(sink.take(std::get<PictureKind>(result)));
        return pictures;
    } catch (const std::bad_alloc&) {
        return PictureError::TooLarge;
    }
}

ShownPictureResult decodeShownPicture(std::span<const std::uint8_t> bytes,
                                      const PictureNeed& need) {
    ShownPicturesResult result = decodeShownPictures(bytes, std::span(&need, 1));
    if (const auto* error = std::get_if<PictureError>(&result)) return *error;
    return std::move(std::get<std::vector<ShownPicture>>(result).front());
}

}  // namespace brontel
