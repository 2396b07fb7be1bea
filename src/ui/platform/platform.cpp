/*
 * Desktop-side helpers: folders derived from the program's own location, the export folder through
 * an OutputFolder built fresh at each call, a Yes/No box, and opening a folder in the file
 * browser.
 */
#include "ui/platform/platform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

#include "ui/platform/output_folder.h"

namespace brontel {

QString programFolder() {
    QString folder = QCoreApplication::applicationDirPath();
    // A program in the root folder would otherwise give "//制作的图片".
    while (folder.endsWith(QLatin1Char('/'))) folder.chop(1);
    return folder;
}

QString outputDir() {
    // Built again at each call, so the result reflects the folders as they are at that moment.
    return OutputFolder::ofThisProgram().path();
}

bool makeOutputDir() {
    return OutputFolder::ofThisProgram().make();
}

QString examplesFolder() {
    return examplesFolderOf(programFolder());
}

QString examplesFolderOf(const QString& programFolder) {
    const QString installed =
        QDir::cleanPath(programFolder + QStringLiteral("/../share/brontel/examples"));
    const QString built = programFolder + QStringLiteral("/examples");
    // If programFolder/../share/brontel/examples is missing and programFolder/examples is a
    // folder, the built folder is returned. Otherwise the installed path is returned, even when it
    // does not exist.
    return !QFileInfo::exists(installed) && QFileInfo(built).isDir() ? built : installed;
}

bool askYesNo(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    box.setWindowModality(Qt::ApplicationModal);
    // Yes is the default, so Enter answers yes. Any result other than Yes, including closing the
    // box, returns false.
    return box.exec() == QMessageBox::Yes;
}

void openFolder(const QString& folder) {
    // The answer is of no use: a desktop without a file browser simply shows nothing.
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

}  // namespace brontel
