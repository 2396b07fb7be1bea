/*
 * Moves windows that are about to open to the middle of their own screen, or of the primary screen
 * when they report none. Both functions leave the window where it is when no screen exists at all.
 */
#include "ui/platform/screen_centre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace brontel {
namespace {

const QScreen* screenOf(const QWidget& window) {
    const QScreen* screen = window.screen();
    // The primary screen can itself be null, so each caller checks the result before using it.
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

}  // namespace

void centreOnScreen(QWidget& window) {
    const QScreen* screen = screenOf(window);
    if (screen == nullptr) return;
    QRect placed = window.frameGeometry();
    // The window keeps its current frame size and is centred on the work area.
    placed.moveCenter(screen->availableGeometry().center());
    window.move(placed.topLeft());
}

void centreOuterFrameOnScreen(QWidget& window, QSize outerSize) {
    const QScreen* screen = screenOf(window);
    if (screen == nullptr) return;
    // The whole screen is used here, not the work area. For example, a 1920x1080 screen and a
    // 400x300 outer size put the frame at (760, 390).
    const QRect area = screen->geometry();
    // A window's position is that of its outer frame.
    window.move(area.left() + (area.width() - outerSize.width()) / 2,
                area.top() + (area.height() - outerSize.height()) / 2);
}

}  // namespace brontel
