// Preloaded into a program under test (LD_PRELOAD): counts the calls that change files
// (creating, renaming, removing, flushing) and kills the process with SIGKILL just before the
// one numbered BRONTEL_KILL_AT_CALL, so a test can stop a run at every instant at which the
// files it leaves could differ. With BRONTEL_KILL_COUNT_FILE, the number of calls so far is
// kept in that file, for a run left whole to say how many instants there are.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

// Shared by every thread that changes files; because the increment is atomic, each counted call
// gets its own number, so exactly one call can match the kill number.
std::atomic<long> calls{0};

template <typename Function>
Function real(const char* name) {
    // RTLD_NEXT finds the definition after this library, the libc function this shim hides;
    // calling the shim's own name instead would recurse forever.
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// Read once and kept. An unset variable gives 0, and since numbering starts at 1, no call matches
// and the run is left whole.
long killAt() {
    static const long at = [] {
        const char* text = std::getenv("BRONTEL_KILL_AT_CALL");
        return text ? std::atol(text) : 0L;
    }();
    return at;
}

// Opened once, through the real open rather than this file's wrapper. The wrapper would count the
// O_CREAT open and re-enter countFile while this static is still being initialized. The result is
// -1 when the variable is unset.
int countFile() {
    static const int fd = [] {
        const char* path = std::getenv("BRONTEL_KILL_COUNT_FILE");
        using Open = int (*)(const char*, int, ...);
        return path ? real<Open>("open")(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : -1;
    }();
    return fd;
}

// Writing with pwrite at offset 0 overwrites the previous number, and the counts only grow, so the
// file always ends with the latest count. For example, "9\n" is replaced by "10\n". A failed write
// aborts so a test never reads a stale count. The kill comes before the real call, so change
// number N never happens, and SIGKILL leaves no handler a chance to tidy up.
void counted() {
    const long call = ++calls;
    if (countFile() >= 0) {
        char text[32];
        const int length = std::snprintf(text, sizeof text, "%ld\n", call);
        if (::pwrite(countFile(), text, static_cast<std::size_t>(length), 0) < 0) std::abort();
    }
    if (call == killAt()) ::kill(::getpid(), SIGKILL);
}

// The mode argument is passed only with O_CREAT or O_TMPFILE. It travels promoted to int, so it is
// read as int and then narrowed.
mode_t modeOf(int flags, va_list arguments) {
    return (flags & (O_CREAT | O_TMPFILE)) ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    // Only an open that may create a file is counted; opening an existing file without O_CREAT
    // changes nothing on disk.
    if (flags & O_CREAT) counted();
    return real<int (*)(const char*, int, ...)>("open")(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    if (flags & O_CREAT) counted();
    return real<int (*)(const char*, int, ...)>("open64")(path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    if (flags & O_CREAT) counted();
    return real<int (*)(int, const char*, int, ...)>("openat")(folder, path, flags, mode);
}

int openat64(int folder, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    if (flags & O_CREAT) counted();
    return real<int (*)(int, const char*, int, ...)>("openat64")(folder, path, flags, mode);
}

int rename(const char* from, const char* to) {
    // Counted whether or not the real call then succeeds, so the numbering depends only on the
    // order of calls.
    counted();
    return real<int (*)(const char*, const char*)>("rename")(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    counted();
    return real<int (*)(int, const char*, int, const char*)>("renameat")(fromFolder, from, toFolder,
                                                                         to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
    counted();
    return real<int (*)(int, const char*, int, const char*, unsigned)>("renameat2")(
        fromFolder, from, toFolder, to, flags);
}

int unlink(const char* path) {
    counted();
    return real<int (*)(const char*)>("unlink")(path);
}

int unlinkat(int folder, const char* path, int flags) {
    counted();
    return real<int (*)(int, const char*, int)>("unlinkat")(folder, path, flags);
}

int mkdir(const char* path, mode_t mode) {
    counted();
    return real<int (*)(const char*, mode_t)>("mkdir")(path, mode);
}

int mkdirat(int folder, const char* path, mode_t mode) {
    counted();
    return real<int (*)(int, const char*, mode_t)>("mkdirat")(folder, path, mode);
}

int fsync(int fd) {
    // Flushes are counted too, so a test can also stop a run just before data is made durable.
    counted();
    return real<int (*)(int)>("fsync")(fd);
}

int syncfs(int fd) {
    counted();
    return real<int (*)(int)>("syncfs")(fd);
}

}  // extern "C"
