/*
 * Gives the two caption dialogs their shared window setup and buttons: a fixed-size window that is
 * modal for the whole program, with a white palette, and push buttons placed at absolute
 * positions.
 */
#include "ui/dialogs/caption_dialog_look.h"

#include <QDialog>
#include <QPalette>
#include <QPushButton>

namespace brontel {

void makeCaptionDialogWindow(QDialog& dialog, QSize size) {
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setFixedSize(size);
    // Only four roles are changed, in a copy of the dialog's palette; every other role keeps what
    // the dialog already had.
    QPalette look = dialog.palette();
    look.setColor(QPalette::Window, Qt::white);
    look.setColor(QPalette::WindowText, Qt::black);
    look.setColor(QPalette::Base, Qt::white);
    look.setColor(QPalette::Text, Qt::black);
    dialog.setPalette(look);
}

QPushButton* addCaptionDialogButton(QWidget& parent, const QString& text, QRect place) {
    auto* button = new QPushButton(text, &parent);
    button->setGeometry(place);
    button->setAutoDefault(false);
    return button;
}

}  // namespace brontel
