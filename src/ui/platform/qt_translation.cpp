/*
 * Loads the toolkit's Simplified Chinese translation from the toolkit's own translations folder
 * and installs it for the whole application.
 */
#include "ui/platform/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace brontel {

QTranslator* installQtChineseTranslation(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), folder)) {
        // The translator that failed to load is never installed, so it is deleted here.
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

}  // namespace brontel
