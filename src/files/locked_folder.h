#pragma once

#include <memory>
#include <optional>
#include <string>

#include "files/file_set_failure.h"
#include "files/folder_lock.h"

namespace brontel {

// A folder opened by its path and locked, held only once the lock is had and the path still
// leads to it: a run that waited while another moved a new folder in at that path (a batch
// row replaced whole) locks the new folder, not the one it first opened.
class LockedFolder {
public:
    enum class Links { Follow, Refuse };

    // Opens the folder at `path` (relative to the open folder `at`, or to the working folder
    // for AT_FDCWD) and takes its lock. With Links::Refuse a link at `path` itself is refused,
    // as anything else but a folder is. Check `failure()`.
    LockedFolder(int at, const std::string& path, Links links, const LockWait& wait = {});
    ~LockedFolder();
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;

    int fd() const { return fd_; }
    const std::optional<FileSetFailure>& failure() const { return failure_; }
    // Releases the lock, keeping the folder open.
    void release() { lock_.reset(); }

private:
    bool lockIfStillAtPath(int at, const std::string& path, Links links, const LockWait& wait);

    int fd_ = -1;
    std::unique_ptr<FolderLock> lock_;
    std::optional<FileSetFailure> failure_;
};

}  // namespace brontel
