#include "ui/platform/modal_activation.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace brontel {

ModalActivation::ModalActivation(QWidget& mainWindow)
    : QObject(&mainWindow), mainWindow_(&mainWindow) {}

bool ModalActivation::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && watched->isWidgetType()) {
        const auto* widget = static_cast<const QWidget*>(watched);
        // Once the dialog's own deactivation has been handled.
        if (widget->isWindow() && widget->isModal()) {
            QTimer::singleShot(0, this, &ModalActivation::activateWhatRemains);
        }
    }
    return false;
}

// Only when none of the program's windows has the keyboard, so that nothing is taken from
// a window the desktop has activated meanwhile.
void ModalActivation::activateWhatRemains() {
    if (QApplication::activeWindow() != nullptr) return;
    QWidget* next = QApplication::activeModalWidget();
    if (next == nullptr) next = mainWindow_;
    if (next != nullptr && next->isVisible()) next->activateWindow();
}

}  // namespace brontel
