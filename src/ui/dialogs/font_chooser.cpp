/*
 * Gives the chooser its object name and its owner as QObject parent.
 */
#include "ui/dialogs/font_chooser.h"

namespace brontel {

FontChooser::FontChooser(const QString& name, QObject* parent) : QObject(parent) {
    setObjectName(name);
}

}  // namespace brontel
