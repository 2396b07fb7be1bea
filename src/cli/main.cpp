#include <QGuiApplication>
#include <QLoggingCategory>
#include <QStringList>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "cli/render_command.h"
#include "cli/terminal_text.h"
#include "cli/utf8_text.h"

namespace {

// Captions need fonts and painters, but the renderer must run where no display exists.
// Qt sees no arguments, so none of ours is taken as a Qt option; the notices its platform
// start-up prints (such as a missing XDG_RUNTIME_DIR) would only clutter a script's output.
std::unique_ptr<QGuiApplication> startQuietly(int& argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules("default.warning=false");
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    QLoggingCategory::setFilterRules(QString());
    return application;
}

// A sanitized build tears down at exit, so that its leak check sees everything.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kTearDownAtExit = true;
#else
constexpr bool kTearDownAtExit = false;
#endif

// Arguments reach the program as Qt's text, and paths leave it as that text's UTF-8 bytes: an
// argument that is not UTF-8 would leave as other bytes, naming another file.
const char* firstArgumentNotText(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (brontel::firstNonUtf8Byte(argv[i])) return argv[i];
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (const char* argument = firstArgumentNotText(argc, argv)) {
        std::cerr << "brontel-render: \"" << brontel::terminalText(argument)
                  << "\" is not UTF-8 text; brontel-render takes file names in UTF-8 only\n";
        return brontel::kExitBadInput;
    }
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromUtf8(argv[i]);
    int qtArgc = 1;
    std::unique_ptr<QGuiApplication> application;
    const int status = brontel::runRenderCommand(arguments, std::cout, std::cerr,
                                                 [&] { application = startQuietly(qtArgc, argv); });
    // Every file is written, flushed and closed when the command returns. Tearing Qt down
    // then would only free what the system frees at once, and would read the whole font
    // configuration just to discard it when no caption was drawn.
    if (!kTearDownAtExit) {
        std::cout.flush();
        std::cerr.flush();
        std::_Exit(status);
    }
    return status;
}
