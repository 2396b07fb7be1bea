#include "files/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

namespace brontel {
namespace {

using Clock = std::chrono::steady_clock;
using Cause = FileSetFailure::Cause;

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    return "a device";
}

FileSetFailure lockFileFailure(mode_t mode) {
    return {Cause::LockFile, kFolderLockName, 0, kindOf(mode)};
}

// Why the lock file could not be opened: what stands at its name when that is no file, else
// the system's reason.
FileSetFailure openFailure(int folder, int error) {
    struct stat info {};
    if (::fstatat(folder, kFolderLockName, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        !S_ISREG(info.st_mode)) {
        return lockFileFailure(info.st_mode);
    }
    return {Cause::Folder, {}, error, std::strerror(error)};
}

}  // namespace

FolderLock::FolderLock(int folder, const LockWait& wait, const std::string& named)
    : folder_(folder) {
    const auto start = Clock::now();
    auto pause = std::chrono::milliseconds(1);
    bool told = false;
    for (Attempt attempt = tryOnce(); attempt != Attempt::Locked && attempt != Attempt::Failed;
         attempt = tryOnce()) {
        if (attempt == Attempt::Again) continue;
        const auto waited = Clock::now() - start;
        if (!told && waited >= kLongLockWait && wait.tellLongWait) {
            wait.tellLongWait(named);
            told = true;
        }
        if (wait.limit && waited >= *wait.limit) {
            failure_ = FileSetFailure{Cause::LockTimeout, {}, 0, "another run holds the lock"};
            return;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
}

// Locks the lock file, and keeps the lock only when the file still stands at its name: a
// run that released in the meantime has removed the file we waited on, and the next run
// must then meet us on the new one.
FolderLock::Attempt FolderLock::tryOnce() {
    const int fd =
        ::openat(folder_, kFolderLockName,
                 O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd < 0) {
        failure_ = openFailure(folder_, errno);
        return Attempt::Failed;
    }
    struct stat locked {};
    if (::fstat(fd, &locked) != 0) {
        failure_ = FileSetFailure{Cause::Folder, {}, errno, std::strerror(errno)};
    } else if (!S_ISREG(locked.st_mode)) {
        failure_ = lockFileFailure(locked.st_mode);
    }
    if (failure_) {
        ::close(fd);
        return Attempt::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return Attempt::Busy;
        if (error == EINTR) return Attempt::Again;
        failure_ = FileSetFailure{Cause::Folder, {}, error, std::strerror(error)};
        return Attempt::Failed;
    }
    struct stat named {};
    if (::fstatat(folder_, kFolderLockName, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        sameFile(locked, named)) {
        fd_ = fd;
        return Attempt::Locked;
    }
    ::close(fd);
    return Attempt::Again;
}

void FolderLock::release() {
    if (fd_ < 0) return;
    ::unlinkat(folder_, kFolderLockName, 0);  // while still locked, so no run can lose it
    ::close(fd_);
    fd_ = -1;
}

FolderLock::~FolderLock() {
    release();
}

}  // namespace brontel
