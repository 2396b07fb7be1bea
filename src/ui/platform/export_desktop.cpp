/*
 * Forwards the ExportDesktop calls to the platform functions of the same names. The exception is
 * warn, which builds its own warning box with one OK button.
 */
#include "ui/platform/export_desktop.h"

#include <QMessageBox>

#include "ui/platform/platform.h"

namespace brontel {

QString SystemExportDesktop::outputDir() const {
    return brontel::outputDir();
}

void SystemExportDesktop::warn(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok);
    // The box is application-modal, so no window of the program takes input until OK is pressed.
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

bool SystemExportDesktop::askYesNo(const QString& text, const QString& title) {
    return brontel::askYesNo(text, title);
}

void SystemExportDesktop::openFolder(const QString& folder) {
    brontel::openFolder(folder);
}

}  // namespace brontel
