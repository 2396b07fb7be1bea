#pragma once

#include <QImage>
#include <QWidget>
#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>

#include "export/rounded_region.h"
#include "model/face_style.h"
#include "model/focus_ring.h"
#include "render/face.h"

namespace brontel {

// A face on screen: paints its style with the core renderer, so what it shows is exactly
// what a capture of it exports. Every paint draws every pixel, so it is never erased first.
class FaceWidget : public QWidget {
    Q_OBJECT

public:
    explicit FaceWidget(FaceStyle style, QWidget* parent = nullptr);

    const FaceStyle& style() const { return face_.style; }

    // Handlers write a face only through this: the change is applied and this face alone is
    // marked for repainting, so several changes before the next paint give one paint.
    void changeStyle(const std::function<void(FaceStyle&)>& change);

    // Limits the visible and clickable area to the rounded rectangle from (0, 0) to
    // (width, height). Only this replaces the region: resizing the face keeps the old one.
    void setRoundedRegion(int width, int height, int diameter);
    // Shows the whole face again, as before the first region was set.
    void clearRoundedRegion();
    bool hasRoundedRegion() const { return roundedRegion_.has_value(); }
    // The region last set, which may be larger or smaller than the face by now; none while
    // the whole face shows.
    const std::optional<RoundedRegion>& roundedRegion() const { return roundedRegion_; }

    // The face at its current size, the same pixels a paint shows (before the region). Waits
    // for a picture being decoded: a capture always holds the picture.
    QImage grabFace() const;

    // Whether a picture this face shows is still being decoded beside the window.
    bool decodingPicture() const { return pending_.has_value(); }

    // Shows the focus ring over the face, following its region, as the focus image has it;
    // none shows the face alone. A capture never holds the ring.
    void showFocusRing(const std::optional<FocusRing>& ring);
    const std::optional<FocusRing>& shownFocusRing() const { return focusRing_; }

signals:
    // The left button was released over the visible part of the face.
    void leftButtonReleased();
    // The face's style, size or region changed: what it looks like in a cell.
    void looksChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Has the parent and the siblings beneath redraw the area the face no longer covers.
    void exposeBeneath(const QRegion& uncovered);

    // A paint's picture goes to be decoded beside the window; a capture decodes its own.
    bool decodeLater(const PictureRequest& request);
    void pictureArrived(std::uint64_t revision, const PictureNeed& need,
                        std::shared_ptr<const ShownPicture> picture);

    // A decoding under way for a paint.
    struct Pending {
        std::uint64_t revision;
        PictureNeed need;
        std::shared_future<void> done;
    };

    // Painting may decode the picture into the face's cache, even from a const capture.
    mutable Face face_;
    std::optional<RoundedRegion> roundedRegion_;
    std::optional<FocusRing> focusRing_;
    bool painting_ = false;
    mutable std::optional<Pending> pending_;
    // Counts the face's requests and picture changes; the decoding thread skips a request
    // once a later one, or another picture, superseded it.
    std::shared_ptr<std::atomic<std::uint64_t>> latestRequest_;
    // A decoded picture held from its arrival until the paint that takes it.
    std::shared_ptr<const ShownPicture> arrived_;
};

}  // namespace brontel
