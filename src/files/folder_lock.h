#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "files/file_set_failure.h"

namespace brontel {

// The lock file both programs take inside an output folder while they replace a set of
// files there; hidden, and removed again when the set is written.
inline constexpr const char* kFolderLockName = ".brontel-output.lock";

// How long a run waited for another run's lock before it says so.
inline constexpr std::chrono::milliseconds kLongLockWait{1000};

// How a run waits for a lock another run holds.
struct LockWait {
    // Called once, when the lock has been waited for kLongLockWait, with the folder as the
    // caller named it.
    std::function<void(const std::string& folder)> tellLongWait;
    // The longest wait; none: as long as the other run takes.
    std::optional<std::chrono::milliseconds> limit;
};

// An advisory lock (flock) on the lock file inside a folder. Runs that write sets of files
// into the same folder take it for the whole set, so they follow one another and each set
// lands whole; whatever a run keeps in the folder while it writes (temporaries, a journal)
// exists only while it holds the lock, so the next holder knows anything such it finds for
// the leftovers of a killed run. Releasing removes the lock file.
class FolderLock {
public:
    // Waits as `wait` allows for the lock of the folder open as `folder`, which must stay
    // open while the lock is held; `named` is how the wait names it. Check `failure()`.
    explicit FolderLock(int folder, const LockWait& wait = {}, const std::string& named = {});
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return fd_ >= 0; }
    // Why the lock was not had: a system call failed, something other than a file stands at
    // the lock file's name (the reason says what), or the wait reached its limit. The file
    // name of a lock file failure is kFolderLockName.
    const std::optional<FileSetFailure>& failure() const { return failure_; }
    // Releases the lock at once rather than when dropped.
    void release();

private:
    enum class Attempt { Locked, Busy, Again, Failed };
    Attempt tryOnce();

    int folder_;
    int fd_ = -1;
    std::optional<FileSetFailure> failure_;
};

}  // namespace brontel
