#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QFile>
#include <QStringList>
#include <string>
#include <vector>

extern char** environ;

namespace brontel {

// A sanitized build holds shadow memory and keeps freed blocks in quarantine: its peak says
// nothing of the program's own, and tests of memory bounds are left to the other builds.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kPeakMemoryIsTheProgramsOwn = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kPeakMemoryIsTheProgramsOwn = false;
#else
inline constexpr bool kPeakMemoryIsTheProgramsOwn = true;
#endif
#else
inline constexpr bool kPeakMemoryIsTheProgramsOwn = true;
#endif

// How a program run to its end went: its exit status (-1 when a signal ended it) and the
// most memory it held resident at once.
struct MeasuredRun {
    int exitCode = -1;
    std::size_t peakBytes = 0;
};

inline MeasuredRun runMeasured(const QString& program, const QStringList& arguments) {
    std::vector<std::string> texts{QFile::encodeName(program).toStdString()};
    for (const QString& argument : arguments)
        texts.push_back(QFile::encodeName(argument).toStdString());
    std::vector<char*> argv;
    for (std::string& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);
    // Quiet: a long list's messages are not what is measured.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    MeasuredRun result;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        struct rusage usage {};
        if (::wait4(pid, &status, 0, &usage) == pid) {
            result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            result.peakBytes = static_cast<std::size_t>(usage.ru_maxrss) * 1024;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    return result;
}

}  // namespace brontel
