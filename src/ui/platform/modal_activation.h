#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace brontel {

// Gives the keyboard back once a modal dialog closes: to the dialog still open beneath it, or
// else to the main window. A window manager usually does this; without one (a bare X
// server) the keyboard went nowhere, and the window's commands (撤销, 保存设计, …) did not
// answer their keys until the user clicked into the window. Installed on the application by
// the main window's owner; the main window owns it.
class ModalActivation : public QObject {
    Q_OBJECT

public:
    explicit ModalActivation(QWidget& mainWindow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void activateWhatRemains();

    QPointer<QWidget> mainWindow_;
};

}  // namespace brontel
