/*
 * Filters mouse button events for the whole application and acts only on left-button events aimed
 * at the window of the first watched widget. On a press or double-click it records the child under
 * the pointer and whether a popup was open. On the release that follows, with no popup involved,
 * it sends a copy of the release to the watched widget now under the pointer, if that is not the
 * pressed one. The filter returns false in every case, so Qt still delivers the original event as
 * usual.
 */
#include "ui/widgets/release_under_pointer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>
#include <algorithm>

namespace brontel {

ReleaseUnderPointer::ReleaseUnderPointer(std::vector<QWidget*> widgets, QObject* parent)
    : QObject(parent), widgets_(std::move(widgets)) {
    // The window's own events, before Qt chooses the widget they go to.
    qApp->installEventFilter(this);
}

bool ReleaseUnderPointer::isWatched(const QWidget* widget) const {
    return std::find(widgets_.begin(), widgets_.end(), widget) != widgets_.end();
}

bool ReleaseUnderPointer::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseButtonRelease)
        return false;
    if (widgets_.empty() || !watched->isWindowType()) return false;
    QWidget* topLevel = widgets_.front()->window();
    // Only events addressed to the QWindow of the first widget's top-level pass this check; the
    // same events sent on to child widgets are not matched.
    if (topLevel->windowHandle() != watched) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;

    if (type != QEvent::MouseButtonRelease) {
        pressClosedPopup_ = QApplication::activePopupWidget() != nullptr;
        pressedOn_ = topLevel->childAt(mouse->position().toPoint());
        return false;
    }
    if (!pressClosedPopup_ && QApplication::activePopupWidget() == nullptr)
        redirectRelease(*topLevel, *mouse);
    pressClosedPopup_ = false;
    return false;
}

void ReleaseUnderPointer::redirectRelease(QWidget& topLevel, const QMouseEvent& release) const {
    QWidget* under = topLevel.childAt(release.position().toPoint());
    if (under == nullptr || under == pressedOn_ || !isWatched(under)) return;
    // The copy's local position is mapped from top-level coordinates into those of the target
    // widget; the other fields are taken over from the real release.
    QMouseEvent copy(QEvent::MouseButtonRelease, under->mapFrom(&topLevel, release.position()),
                     release.scenePosition(), release.globalPosition(), release.button(),
                     release.buttons(), release.modifiers(), release.pointingDevice());
    QCoreApplication::sendEvent(under, &copy);
}

}  // namespace brontel
