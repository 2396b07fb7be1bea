#include "files/staging_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "files/file_writing.h"
#include "files/folder_entries.h"
#include "files/leftovers.h"
#include "files/locked_folder.h"
#include "files/set_entries.h"
#include "files/set_journal.h"
#include "files/subfolders.h"

namespace brontel {
namespace {

using Cause = FileSetFailure::Cause;

constexpr mode_t kEveryoneAsUmaskAllows = 0777;

bool stillAt(int parent, const std::string& name, int fd) {
    struct stat atName {};
    struct stat opened {};
    return ::fstatat(parent, name.c_str(), &atName, AT_SYMLINK_NOFOLLOW) == 0 &&
           ::fstat(fd, &opened) == 0 && atName.st_dev == opened.st_dev &&
           atName.st_ino == opened.st_ino;
}

FileSetFailure folderFailure(int error) {
    return {Cause::Folder, {}, error, std::strerror(error)};
}

// Whether `folder` holds nothing but entries of `names` (and its lock file).
bool holdsOnlyEntries(int folder, const std::vector<std::string>& names) {
    return folderEntries(folder,
                         [&](const std::string& entry) {
                             return entry != kFolderLockName &&
                                    std::find(names.begin(), names.end(), entry) == names.end();
                         })
        .empty();
}

// Whether the row's folder, and each subfolder the set's files sit in, hold nothing but files
// of the set's names (and the row's lock file): then the new folder can stand in for it whole.
bool holdsOnly(int row, const std::vector<std::string>& names) {
    if (!holdsOnlyEntries(row, topNamesOf(names))) return false;
    for (const std::string& top : topNamesOf(names)) {
        std::vector<std::string> files;
        for (const std::string& name : names) {
            if (subfolderOf(name) == top) files.push_back(name.substr(top.size() + 1));
        }
        if (files.empty()) continue;
        const int fd = ::openat(row, top.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) return errno == ENOENT;
        const bool only = holdsOnlyEntries(fd, files);
        ::close(fd);
        if (!only) return false;
    }
    return true;
}

}  // namespace

StagingFolder::~StagingFolder() {
    if (state_ == State::Filling) {
        for (const std::string& file : files_) ::unlinkat(fd_, file.c_str(), 0);
    }
    if (state_ != State::Placed && fd_ >= 0) removeEmptySubfolders(fd_, files_);
    if (state_ != State::Placed && fd_ >= 0 && stillAt(parent_, name_, fd_)) {
        ::unlinkat(parent_, name_.c_str(), AT_REMOVEDIR);
    }
    if (fd_ >= 0) ::close(fd_);
}

std::optional<FileSetFailure> StagingFolder::make(int parent) {
    parent_ = parent;
    // A rival run clearing leftovers may take a folder in the instant between its making and
    // its locking; another name is then tried.
    constexpr int kTries = 16;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const std::string name = stagingFolderName(newSetToken());
        if (::mkdirat(parent, name.c_str(), kEveryoneAsUmaskAllows) != 0) {
            if (errno == EEXIST) continue;
            return folderFailure(errno);
        }
        const int fd =
            ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && stillAt(parent, name, fd)) {
            fd_ = fd;
            name_ = name;
            return std::nullopt;
        }
        ::close(fd);
    }
    return folderFailure(EAGAIN);
}

std::optional<FileSetFailure> StagingFolder::write(const std::string& name,
                                                   std::span<const std::uint8_t> bytes) {
    const std::string names[] = {name};
    if (auto failure = makeSubfolders(fd_, names)) return failure;
    const int fd = ::openat(fd_, name.c_str(), kNewFileFlags, 0644);
    if (fd < 0) return newFileFailure(name, errno);
    files_.push_back(name);
    std::optional<FileSetFailure> failure;
    if (!writeAll(fd, bytes)) failure = systemFailure(name, errno);
    // Only a hint to the kernel, which would otherwise hold the bytes until the group's
    // flush: a failed write-out is reported by that flush.
    if (!failure) ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    if (::close(fd) != 0 && !failure) failure = systemFailure(name, errno);
    return failure;
}

std::optional<FileSetFailure> StagingFolder::takePlace(const std::string& folderName,
                                                       const LockWait& wait) {
    // A rival run may make or remove the row's folder meanwhile; each turn looks again.
    constexpr int kTurns = 8;
    for (int turn = 0; turn < kTurns; ++turn) {
        if (::renameat2(parent_, name_.c_str(), parent_, folderName.c_str(), RENAME_NOREPLACE) ==
            0) {
            state_ = State::Placed;
            return std::nullopt;
        }
        const int error = errno;
        bool exchangeable = true;
        if (error == EINVAL || error == ENOSYS) {
            // No exchanges on this file system: the files move into a folder made here.
            exchangeable = false;
            if (::mkdirat(parent_, folderName.c_str(), kEveryoneAsUmaskAllows) != 0 &&
                errno != EEXIST)
                return folderFailure(errno);
        } else if (error != EEXIST && error != ENOTEMPTY) {
            return folderFailure(error);
        }
        auto failure = moveIntoExisting(folderName, exchangeable, wait);
        if (!failure || failure->error != ENOENT || !failure->fileName.empty()) return failure;
    }
    return folderFailure(EAGAIN);
}

std::optional<FileSetFailure> StagingFolder::moveIntoExisting(const std::string& folderName,
                                                              bool exchangeable,
                                                              const LockWait& wait) {
    LockedFolder row(parent_, folderName, LockedFolder::Links::Refuse, wait);
    if (row.failure()) return row.failure();
    clearLeftovers(row.fd(), files_);
    if (auto failure = makeSubfolders(row.fd(), files_)) return failure;
    if (auto failure = checkNames(row.fd(), files_)) return failure;
    if (exchangeable && holdsOnly(row.fd(), files_)) {
        std::optional<FileSetFailure> failure;
        if (exchangeWith(folderName, row, failure) != Exchange::Unsupported) return failure;
    }
    return moveInto(row.fd());
}

StagingFolder::Exchange StagingFolder::exchangeWith(const std::string& folderName,
                                                    LockedFolder& row,
                                                    std::optional<FileSetFailure>& failure) {
    struct stat old {};
    if (::fstat(row.fd(), &old) == 0) ::fchmod(fd_, old.st_mode & 07777);
    if (::renameat2(parent_, name_.c_str(), parent_, folderName.c_str(), RENAME_EXCHANGE) != 0) {
        if (errno == EINVAL || errno == ENOSYS) return Exchange::Unsupported;
        failure = folderFailure(errno);
        return Exchange::Failed;
    }
    state_ = State::Placed;
    // The old folder now stands at the hidden name: emptied, unlocked (its lock file goes
    // with the lock) and removed, unless a rival that waited on it has put a lock file
    // there meanwhile: that rival finds it moved and leaves it to be cleared later.
    for (const std::string& file : files_) ::unlinkat(row.fd(), file.c_str(), 0);
    removeEmptySubfolders(row.fd(), files_);
    row.release();
    if (stillAt(parent_, name_, row.fd())) ::unlinkat(parent_, name_.c_str(), AT_REMOVEDIR);
    return Exchange::Done;
}

// The files go into the row's folder under temporaries, then take their names under a
// journal, as a set among other files takes them.
std::optional<FileSetFailure> StagingFolder::moveInto(int row) {
    const std::string token = newSetToken();
    std::vector<JournalEntry> entries;
    for (std::size_t i = 0; i < files_.size(); ++i) {
        entries.push_back({temporaryName(token, i), files_[i]});
        if (::renameat(fd_, files_[i].c_str(), row, entries[i].temporary.c_str()) == 0) continue;
        const int error = errno;
        for (std::size_t moved = 0; moved < i; ++moved) {
            ::renameat(row, entries[moved].temporary.c_str(), fd_, files_[moved].c_str());
        }
        return systemFailure(files_[i], error);
    }
    state_ = State::Emptied;
    const std::string journal = journalName(token);
    if (files_.size() > 1) {
        if (auto failure = writeDurableFile(row, journal, journalText(entries))) {
            for (const JournalEntry& entry : entries) ::unlinkat(row, entry.temporary.c_str(), 0);
            return failure;
        }
        if (::fsync(row) != 0) return systemFailure({}, errno);
    }
    for (const JournalEntry& entry : entries) {
        // A name that fails leaves the journal, and the next run into the folder completes it.
        if (::renameat(row, entry.temporary.c_str(), row, entry.name.c_str()) != 0)
            return systemFailure(entry.name, errno);
    }
    if (auto failure = syncSubfolders(row, files_)) return failure;
    ::unlinkat(row, journal.c_str(), 0);
    return std::nullopt;
}

}  // namespace brontel
