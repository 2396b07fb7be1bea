/*
 * Builds a picture chooser whose title and filter come from the main window texts. The filter
 * entries are joined with ";;" as Qt file dialogs expect; two entries A and B give "A;;B".
 */
#include "ui/dialogs/picture_file_chooser.h"

#include <QStringList>

#include "ui/texts/main_window_texts.h"

namespace brontel {

namespace {

QString joinedFilters() {
    QStringList filters;
    for (const char* filter : main_window_texts::kPictureChooserFilters)
        filters << QString::fromUtf8(filter);
    return filters.join(QStringLiteral(";;"));
}

}  // namespace

PictureFileChooser::PictureFileChooser(const QString& name, QObject* parent)
    : QObject(parent), title_(main_window_texts::kPictureChooserTitle), filter_(joinedFilters()) {
    setObjectName(name);
}

}  // namespace brontel
