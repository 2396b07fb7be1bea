#include "ui/widgets/face_widget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QResizeEvent>
#include <chrono>

#include "export/focus_ring_layer.h"
#include "export/rounded_region.h"
#include "render/desktop_theme.h"
#include "render/face_painter.h"
#include "render/picture_decoding.h"

namespace brontel {
namespace {

// A paint waits this long for its picture when nothing else is being decoded: a small one
// has decoded by then and shows in the same paint, as if decoded in it; a large one shows when
// it arrives, the window answering meanwhile. Behind another decoding it would not start in
// time, so the paint does not wait at all: faces painted together wait once between them.
constexpr std::chrono::milliseconds kWaitForAPicture{40};

}  // namespace

FaceWidget::FaceWidget(FaceStyle style, QWidget* parent)
    : QWidget(parent),
      face_{std::move(style), {}},
      latestRequest_(std::make_shared<std::atomic<std::uint64_t>>(0)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    face_.pictureCache.decodeLaterWith(
        [this](const PictureRequest& request) { return decodeLater(request); });
}

void FaceWidget::changeStyle(const std::function<void(FaceStyle&)>& change) {
    const std::uint64_t revision = face_.style.pictureRevision();
    change(face_.style);
    if (face_.style.pictureRevision() != revision) ++*latestRequest_;
    update();
    emit looksChanged();
}

void FaceWidget::showFocusRing(const std::optional<FocusRing>& ring) {
    if (ring == focusRing_) return;
    focusRing_ = ring;
    update();
}

bool FaceWidget::decodeLater(const PictureRequest& request) {
    if (!painting_) return false;
    if (pending_ && pending_->revision == request.revision && pending_->need == request.need)
        return true;
    PictureDecoding& decoding = PictureDecoding::instance();
    const bool startsAtOnce = decoding.idle();
    const QPointer<FaceWidget> self(this);
    const auto latest = latestRequest_;
    const std::uint64_t number = ++*latest;
    const std::uint64_t revision = request.revision;
    const PictureNeed need = request.need;
    pending_ = Pending{revision, need,
                       decoding.decode(
                           request, [latest, number] { return latest->load() == number; },
                           [self, revision, need](std::shared_ptr<const ShownPicture> picture) {
                               if (self) self->pictureArrived(revision, need, std::move(picture));
                           })};
    // Decoded in time: the paint takes it from the shared pictures at once.
    return !startsAtOnce || pending_->done.wait_for(kWaitForAPicture) != std::future_status::ready;
}

void FaceWidget::pictureArrived(std::uint64_t revision, const PictureNeed& need,
                                std::shared_ptr<const ShownPicture> picture) {
    if (pending_ && pending_->revision == revision && pending_->need == need) pending_.reset();
    if (revision != face_.style.pictureRevision()) return;
    arrived_ = std::move(picture);
    update();
}

void FaceWidget::setRoundedRegion(int width, int height, int diameter) {
    roundedRegion_.emplace(width, height, diameter);
    QRegion region = toQRegion(*roundedRegion_);
    // Qt reads an empty mask as "no mask"; a region wholly outside the face hides all of
    // it instead, as an empty region must.
    if (region.isEmpty()) region = QRegion(-1, -1, 1, 1);
    setMask(region);
    update();
    exposeBeneath(QRegion(rect()) - region);
    emit looksChanged();
}

void FaceWidget::clearRoundedRegion() {
    roundedRegion_.reset();
    clearMask();
    update();
    emit looksChanged();
}

void FaceWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit looksChanged();
}

void FaceWidget::exposeBeneath(const QRegion& uncovered) {
    QWidget* parent = parentWidget();
    if (!parent || !isVisible() || uncovered.isEmpty()) return;
    // Qt redraws only the parent where a mask uncovers it; widgets beneath that paint
    // opaquely, such as the canvas, keep their old pixels unless told themselves.
    const QRegion area = uncovered.translated(pos());
    parent->update(area);
    for (QObject* child : parent->children()) {
        if (child == this) break;  // children are listed from the bottom of the stack up
        auto* sibling = qobject_cast<QWidget*>(child);
        if (!sibling || sibling->isHidden() || sibling->isWindow()) continue;
        const QRegion beneath = area.intersected(sibling->geometry());
        if (!beneath.isEmpty()) sibling->update(beneath.translated(-sibling->pos()));
    }
}

QImage FaceWidget::grabFace() const {
    // The picture being decoded is then among the shared pictures, not decoded twice.
    if (pending_) pending_->done.wait();
    // The capture is what the board shows, even a caption Qt drew in another font than asked.
    QImage image(size(), QImage::Format_RGB32);
    if (image.isNull()) return image;
    renderFace(face_, image, image.rect(), DesktopTheme::fromPalette(palette()));
    return image;
}

void FaceWidget::paintEvent(QPaintEvent* event) {
    const QRect area = event->rect() & rect();
    if (area.isEmpty()) return;
    QImage image(size(), QImage::Format_RGB32);
    painting_ = true;
    renderFace(face_, image, area, DesktopTheme::fromPalette(palette()));
    painting_ = false;
    arrived_.reset();  // the face's cache holds it now, if it still serves
    if (focusRing_) {
        drawFocusRing(image, *focusRing_,
                      roundedRegion_.value_or(RoundedRegion(width(), height(), 0)));
    }
    QPainter painter(this);
    painter.drawImage(area.topLeft(), image, area);
}

void FaceWidget::mouseReleaseEvent(QMouseEvent* event) {
    // The press may have been over this face and the release elsewhere; only a release over
    // the visible part counts.
    const QPoint pos = event->position().toPoint();
    const bool overFace = rect().contains(pos) && (!hasRoundedRegion() || mask().contains(pos));
    if (event->button() != Qt::LeftButton || !overFace) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    emit leftButtonReleased();
}

}  // namespace brontel
