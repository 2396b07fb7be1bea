#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "files/file_set_failure.h"
#include "files/folder_lock.h"

namespace brontel {

// A batch row's new folder: made hidden beside the row's own folder, filled with the row's
// files under their own names, and then moved into the row folder's place. It is locked
// (flock on the folder itself) from its making until then, so a run that finds one nobody
// holds knows it for a killed run's leftover (see removeStagingFolder). Dropped before it
// took its place, it is removed with its files.
class StagingFolder {
public:
    StagingFolder() = default;
    ~StagingFolder();
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    // Makes the folder inside the open folder `parent`, which must stay open while this lives.
    std::optional<FileSetFailure> make(int parent);
    int fd() const { return fd_; }
    // Writes a new file and starts its write-out to the disk; the caller flushes later.
    std::optional<FileSetFailure> write(const std::string& name,
                                        std::span<const std::uint8_t> bytes);
    // Under the lock of `parent`'s sub-folder `folderName`, takes its place: moved to that
    // name when nothing stands there, exchanged with the folder there when it holds only
    // files of these names (the old folder is then removed), or else moving the files into
    // it under a journal, as writeFileSet does, so its other files stay. A link or anything
    // else but a folder at the name fails.
    std::optional<FileSetFailure> takePlace(const std::string& folderName, const LockWait& wait);

private:
    enum class State { Filling, Placed, Emptied };
    enum class Exchange { Done, Failed, Unsupported };

    Exchange exchangeWith(const std::string& folderName, class LockedFolder& row,
                          std::optional<FileSetFailure>& failure);
    std::optional<FileSetFailure> moveInto(int row);
    std::optional<FileSetFailure> moveIntoExisting(const std::string& folderName, bool exchangeable,
                                                   const LockWait& wait);

    int parent_ = -1;
    int fd_ = -1;
    std::string name_;
    std::vector<std::string> files_;
    State state_ = State::Filling;
};

}  // namespace brontel
