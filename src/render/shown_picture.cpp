/*
 * Decodes a picture once while handing its rows to one sink per need, so a single pass yields
 * every shown picture the needs ask for. Each ShownPartSink either copies the top-left part of
 * each row into an image or feeds the rows to an AreaAverager for a centred picture that must
 * shrink. TeeSink fans each row out to the sinks. FlatRows lays translucent rows over each
 * background at most once per row, whatever number of sinks share that background. servesNeed and
 * shrunkSize apply the same sizing rules, so a stored picture is reused only where a fresh decode
 * would give the same result.
 */
#include "render/shown_picture.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <vector>

#include "model/initial_styles.h"
#include "render/area_average.h"
#include "render/picture/row_sink.h"
#include "render/picture_placement.h"
#include "render/row_flattener.h"

namespace brontel {
namespace {

// The picture pixels a top-left, tiled or centred-unshrunk picture can show: the largest
// face, or the interior in picture pixels (rounded up) if a caller paints a larger one.
QSize shownPart(QSize natural, const PictureNeed& need) {
    // A ratio below 1 counts as 1. Sizes are rounded up, so an interior 301 device pixels wide at
    // ratio 2 needs (301 + 1) / 2 = 151 picture pixels. The result never exceeds the picture's
    // natural size.
    const int ratio = std::max(need.pixelRatio, 1);
    const int width = std::max(kMaxButtonWidth, (need.interior.width() + ratio - 1) / ratio);
    const int height = std::max(kMaxButtonHeight, (need.interior.height() + ratio - 1) / ratio);
    return natural.boundedTo(QSize(width, height));
}

// Rows laid over the backgrounds the shrunk translucent pictures of one decoding need: each
// row is laid over each background once, however many sinks shrink it over that background.
class FlatRows {
public:
    void begin(QSize size) {
        width_ = size.width();
        // Large pictures are worth each background's table of blends.
        large_ = std::int64_t{size.width()} * size.height() > (std::int64_t{1} << 16);
    }
    // Called once per decoded row before any sink asks, so that every sink in that row sees the
    // same counter.
    void nextRow() { ++row_; }
    const QRgb* over(Colour background, const QRgb* pixels, int count) {
        Flattener& flattener = flattenerFor(background);
        // The counter starts at 0 and each flattener's row at -1, so the first request in each row
        // flattens and later requests for that background return the cached row.
        if (flattener.row != row_) {
            flattener.row = row_;
            flattener.result = flattener.rows.flatten(pixels, count);
        }
        return flattener.result;
    }
    bool sawTranslucent(Colour background) {
        return flattenerFor(background).rows.sawTranslucent();
    }

private:
    struct Flattener {
        RowFlattener rows;
        std::int64_t row = -1;
        const QRgb* result = nullptr;
    };
    // A linear search by background colour; a new background gets its own flattener and table,
    // built on first use.
    Flattener& flattenerFor(Colour background) {
        for (Flattener& flattener : flatteners_) {
            if (flattener.rows.background() == background) return flattener;
        }
        flatteners_.push_back({RowFlattener(background, width_, large_)});
        return flatteners_.back();
    }

    int width_ = 0;
    bool large_ = false;
    std::int64_t row_ = 0;
    std::deque<Flattener> flatteners_;  // stable addresses while others are added
};

// Keeps the rows a paint can show as they come out of the decoder.
class ShownPartSink {
public:
    explicit ShownPartSink(const PictureNeed& need) : need_(need) {}

    // A need that shrinks gets an averager and no top-left image. Otherwise the part is allocated
    // here, and a null image from a failed allocation makes begin return false.
    bool begin(QSize size, bool alpha) {
        shown_.natural = size;
        alpha_ = alpha;
        if (const auto target = shrunkSize(size, need_)) {
            shown_.shrunk = true;
            averager_.emplace(size, *target);
            return true;
        }
        const auto format = alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        shown_.image = QImage(shownPart(size, need_), format);
        return !shown_.image.isNull();
    }

    void row(int y, const QRgb* pixels, int width, FlatRows& flat) {
        if (averager_) {
            // The averager receives opaque pixels: translucent rows are laid over the need's
            // background first, while opaque rows pass through unchanged.
            averager_->addRow(y, alpha_ ? flat.over(need_.background, pixels, width) : pixels);
        } else if (y < shown_.image.height()) {
            // Only the kept width is copied. Rows below the kept height are dropped.
            const auto bytes = static_cast<std::size_t>(shown_.image.width()) * sizeof(QRgb);
            std::memcpy(shown_.image.scanLine(y), pixels, bytes);
        }
    }

    void spacedRow(int y, int firstX, int step, const QRgb* pixels, int count, FlatRows& flat) {
        if (averager_) {
            const QRgb* opaque = alpha_ ? flat.over(need_.background, pixels, count) : pixels;
            averager_->addSpacedRow(y, firstX, step, opaque, count);
        } else if (y < shown_.image.height()) {
            auto* out = reinterpret_cast<QRgb*>(shown_.image.scanLine(y));
            // Pixels land at firstX, firstX + step and so on, and stop at the image's right edge.
            for (int i = 0, x = firstX; i < count && x < shown_.image.width(); ++i, x += step)
                out[x] = pixels[i];
        }
    }

    ShownPicture take(PictureKind kind, FlatRows& flat) {
        shown_.kind = kind;
        if (averager_) {
            shown_.image = averager_->take();
            // Laid over its background before the shrink; a picture with no translucent
            // pixel suits every background.
            if (alpha_ && flat.sawTranslucent(need_.background)) shown_.laidOver = need_.background;
        }
        return std::move(shown_);
    }

private:
    PictureNeed need_;
    ShownPicture shown_;
    bool alpha_ = false;
    std::optional<AreaAverager> averager_;
};

// Hands every row to each of several sinks, so one decoding serves several needs.
class TeeSink : public PictureRowSink {
public:
    explicit TeeSink(std::span<ShownPartSink> sinks) : sinks_(sinks) {}

    bool begin(QSize size, bool alpha) override {
        width_ = size.width();
        flat_.begin(size);
        // all_of stops at the first sink that fails, and the sinks after it are never begun.
        return std::all_of(sinks_.begin(), sinks_.end(),
                           [&](ShownPartSink& sink) { return sink.begin(size, alpha); });
    }

    void row(int y, const QRgb* pixels) override {
        flat_.nextRow();
        for (ShownPartSink& sink : sinks_) sink.row(y, pixels, width_, flat_);
    }

    void spacedRow(int y, int firstX, int step, const QRgb* pixels, int count) override {
        flat_.nextRow();
        for (ShownPartSink& sink : sinks_) sink.spacedRow(y, firstX, step, pixels, count, flat_);
    }

    // Passes the shared FlatRows, so the sink can ask whether its background saw translucency.
    ShownPicture take(ShownPartSink& sink, PictureKind kind) { return sink.take(kind, flat_); }

private:
    std::span<ShownPartSink> sinks_;
    int width_ = 0;
    FlatRows flat_;
};

}  // namespace

std::optional<QSize> shrunkSize(QSize natural, const PictureNeed& need) {
    // Placements are clamped to 0 to 2, so only 2 or higher can shrink. A mode of 5 counts as
    // centred.
    if (std::clamp(need.pictureMode, 0, 2) != 2) return std::nullopt;
    const QSize device = natural * std::max(need.pixelRatio, 1);
    const QRect placed = centredPlacement(device, QRect(QPoint(0, 0), need.interior));
    // A picture that already fits its interior keeps its natural size and is not shrunk.
    if (placed.size() == device) return std::nullopt;
    return placed.size();
}

bool servesNeed(const ShownPicture& shown, const PictureNeed& need) {
    const auto target = shrunkSize(shown.natural, need);
    if (!target) {
        const QSize part = shownPart(shown.natural, need);
        // An unshrunk picture serves a need only if its kept part covers that need's part, which
        // can be larger for a bigger interior or a higher ratio.
        return !shown.shrunk && shown.image.width() >= part.width() &&
               shown.image.height() >= part.height();
    }
    if (!shown.shrunk) return false;
    // A null image and an empty target both count as 0 by 0, so a picture shrunk to nothing still
    // matches.
    const QSize size = shown.image.isNull() ? QSize(0, 0) : shown.image.size();
    const QSize wanted = target->isEmpty() ? QSize(0, 0) : *target;
    return size == wanted && (!shown.laidOver || *shown.laidOver == need.background);
}

ShownPicturesResult decodeShownPictures(std::span<const std::uint8_t> bytes,
                                        std::span<const PictureNeed> needs) {
    std::vector<ShownPartSink> sinks(needs.begin(), needs.end());
    // tee holds a span over sinks, so sinks must not be resized while tee is in use.
    TeeSink tee(sinks);
    const PictureStreamResult result = streamPicture(bytes, tee);
    if (const auto* error = std::get_if<PictureError>(&result)) return *error;
    // The guard covers only the taking, where an averager produces its image. Running out of
    // memory there is reported as TooLarge.
    try {
        std::vector<ShownPicture> pictures;
        pictures.reserve(sinks.size());
        for (ShownPartSink& sink : sinks)
            pictures.push_back(tee.take(sink, std::get<PictureKind>(result)));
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
