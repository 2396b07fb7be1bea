#include "files/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace brontel {
namespace {

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

int lockWaiting(int fd) {
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    return result;
}

}  // namespace

FolderLock::FolderLock(int folder) : folder_(folder) {
    while (problem_.empty() && !tryOnce()) {
    }
}

// Locks the lock file, and keeps the lock only when the file still stands at its name: a
// run that released in the meantime has removed the file we waited on, and the next run
// must then meet us on the new one.
bool FolderLock::tryOnce() {
    const int fd =
        ::openat(folder_, kFolderLockName,
                 O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd < 0) {
        failWith(errno);
        return false;
    }
    struct stat locked {};
    struct stat named {};
    const bool known = ::fstat(fd, &locked) == 0;
    if (known && !S_ISREG(locked.st_mode)) {
        problem_ = "its lock file is not a regular file";
    } else if (!known || lockWaiting(fd) != 0) {
        failWith(errno);
    }
    if (!problem_.empty()) {
        ::close(fd);
        return false;
    }
    if (::fstatat(folder_, kFolderLockName, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        sameFile(locked, named)) {
        fd_ = fd;
        return true;
    }
    ::close(fd);
    return false;
}

void FolderLock::failWith(int error) {
    error_ = error;
    problem_ = std::strerror(error);
}

FolderLock::~FolderLock() {
    if (fd_ < 0) return;
    ::unlinkat(folder_, kFolderLockName, 0);  // while still locked, so no run can lose it
    ::close(fd_);
}

}  // namespace brontel
