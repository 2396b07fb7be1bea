#include <QApplication>
#include <cstdio>

#include "app/desktop_session.h"
#include "ui/application_shell.h"
#include "ui/platform/qt_translation.h"

// Brontel takes one optional argument, a design file to open; without it every start
// begins from the same state.
int main(int argc, char** argv) {
    if (!brontel::hasDesktopSession()) {
        std::fputs(brontel::noDesktopSessionMessage().c_str(), stderr);
        return 2;
    }
    int toolkitArgc = 1;  // the program's own name only: no argument reaches the toolkit
    QApplication application(toolkitArgc, argv);
    if (argc > 2) {
        std::fputs("usage: brontel [DESIGN.brontel]\n", stderr);
        return 2;
    }
    brontel::installQtChineseTranslation(application);
    brontel::ApplicationShell shell;
    shell.openMainWindow(argc == 2 ? QString::fromLocal8Bit(argv[1]) : QString());
    return application.exec();
}
