#pragma once

#include <string>

namespace brontel {

// The lock file both programs take inside an output folder while they replace a set of
// images there; hidden, and removed again when the set is written.
inline constexpr const char* kFolderLockName = ".brontel-output.lock";

// An advisory lock (flock) on the lock file inside a folder. Runs that write sets of files
// into the same folder take it for the whole set, so they follow one another and each set
// lands whole. Move-only; releasing removes the lock file.
class FolderLock {
public:
    // Waits for the lock of the folder open as `folder`, which must stay open while the lock
    // is held. Check `held()`; when the lock could not be had, `problem()` says why and
    // `error()` holds the failing call's errno (0 when no call failed).
    explicit FolderLock(int folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return fd_ >= 0; }
    const std::string& problem() const { return problem_; }
    int error() const { return error_; }

private:
    bool tryOnce();
    void failWith(int error);

    int folder_;
    int fd_ = -1;
    std::string problem_;
    int error_ = 0;
};

}  // namespace brontel
