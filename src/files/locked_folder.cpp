/*
 * Opens a folder by path and takes its FolderLock, but counts the folder as held only if, once the
 * lock is had, the path still leads to the same device and inode that was opened. When another run
 * has moved a different folder in at the path meanwhile, the lock and descriptor are dropped and
 * the open is tried again, for at most 16 turns. Open failures become a FileSetFailure that says
 * what stands at the path, when that is known.
 */
#include "files/locked_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace brontel {
namespace {

using Cause = FileSetFailure::Cause;

// Why the folder could not be opened: what stands at its path instead, or the system's reason.
FileSetFailure openFailure(int at, const std::string& path, int error) {
    struct stat info {};
    if (::fstatat(at, path.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
        // ELOOP comes from O_NOFOLLOW meeting a link, and ENOTDIR from O_DIRECTORY meeting a
        // non-folder; with any other error, or when the lstat fails, the system's reason is
        // reported.
        const bool refused = error == ELOOP || error == ENOTDIR;
        if (refused && S_ISLNK(info.st_mode))
            return {Cause::Folder, {}, 0, "a symbolic link, not a folder"};
        if (refused && !S_ISDIR(info.st_mode)) return {Cause::Folder, {}, 0, "not a folder"};
    }
    return {Cause::Folder, {}, error, std::strerror(error)};
}

bool stillAt(int at, const std::string& path, LockedFolder::Links links, int fd) {
    struct stat atPath {};
    struct stat opened {};
    // With Links::Follow the path's link is followed, so the inode compared is the one the link
    // leads to, as the open saw it.
    const int flags = links == LockedFolder::Links::Refuse ? AT_SYMLINK_NOFOLLOW : 0;
    return ::fstatat(at, path.c_str(), &atPath, flags) == 0 && ::fstat(fd, &opened) == 0 &&
           atPath.st_dev == opened.st_dev && atPath.st_ino == opened.st_ino;
}

}  // namespace

LockedFolder::LockedFolder(int at, const std::string& path, Links links, const LockWait& wait) {
    // A folder replaced at every turn by a rival would keep us here; a few turns are plenty.
    constexpr int kTurns = 16;
    for (int turn = 0; turn < kTurns; ++turn) {
        // A false result with no failure set means the path now leads elsewhere, so another turn
        // opens whatever stands there now.
        if (lockIfStillAtPath(at, path, links, wait) || failure_) return;
    }
    failure_ = FileSetFailure{Cause::Folder, {}, EAGAIN, "the folder kept being replaced"};
}

bool LockedFolder::lockIfStillAtPath(int at, const std::string& path, Links links,
                                     const LockWait& wait) {
    const int flags =
        O_RDONLY | O_DIRECTORY | O_CLOEXEC | (links == Links::Refuse ? O_NOFOLLOW : 0);
    fd_ = ::openat(at, path.c_str(), flags);
    if (fd_ < 0) {
        failure_ = openFailure(at, path, errno);
        return false;
    }
    lock_ = std::make_unique<FolderLock>(fd_, wait, path);
    if (!lock_->held()) {
        failure_ = lock_->failure();
        return false;
    }
    if (stillAt(at, path, links, fd_)) return true;
    // The lock is released before its folder is closed, because FolderLock needs the folder open
    // while it holds the lock; the destructor keeps the same order.
    lock_.reset();
    ::close(fd_);
    fd_ = -1;
    return false;
}

LockedFolder::~LockedFolder() {
    lock_.reset();
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace brontel
