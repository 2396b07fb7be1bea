#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "files/file_set_failure.h"
#include "files/folder_lock.h"

namespace brontel {

// One file of a set: its name inside the output folder and the bytes it is to hold. A name
// may start with one subfolder ("drawable-xhdpi/brontel_button_hot.9.png"), which the set
// makes when missing; a link or anything else but a folder at the subfolder's name refuses
// the set like a name held by something other than a file.
struct OutputFile {
    std::string name;
    std::span<const std::uint8_t> bytes;
};

// How a set's files are made durable before they take their names: an fsync of each file,
// which waits for this set's bytes alone, or one flush of the whole file system holding the
// folder (syncfs), which also waits for every other writer's. The second is kept for the
// benchmark that compares them on a busy disk.
enum class Durability { SyncEachFile, SyncFileSystem };

// Writes every file of the set into `folder` (a local path), or none of them. Under the
// folder's lock (waited for as `wait` allows), it first completes or removes whatever a
// killed run left there (see clearLeftovers); then each file is written to a new temporary
// file beside its name and made durable, a journal listing where they go is written and made
// durable, and each file is renamed onto its name. A run killed at any instant thus leaves
// the old set whole, or a set the next run into the folder completes. A rename replaces a
// link at the name itself and never writes through it, so a planted link cannot redirect a
// file. A name held by a folder, FIFO, device or socket refuses the whole set before
// anything is written; so does an existing file that may not be written.
std::optional<FileSetFailure> writeFileSet(const std::string& folder,
                                           std::span<const OutputFile> files,
                                           const LockWait& wait = {},
                                           Durability durability = Durability::SyncEachFile);

// Many sets, each written into a folder of its own (a batch's rows) with the guarantees of
// writeFileSet, made durable together: one flush of the file system before any set takes
// its place and one after, instead of flushes per set, which is what makes a batch of
// thousands of small sets fast. Each set is written into a new hidden folder beside its own
// and then takes that folder's place at once: moved there when there is none, or exchanged
// with it (RENAME_EXCHANGE) when it holds nothing but files of the set's names, so a run
// killed at any instant leaves each row's folder wholly old or wholly new. A folder holding
// other files as well keeps them, and receives the set as writeFileSet writes one.
class FileSetGroup {
public:
    FileSetGroup();
    ~FileSetGroup();
    FileSetGroup(FileSetGroup&&) noexcept;
    FileSetGroup& operator=(FileSetGroup&&) noexcept;

    // Writes the files into a new hidden folder inside the open folder `parent`, bound for
    // its sub-folder `folderName`, and starts their write-out to the disk at once, so that
    // the disk works while the caller goes on and the commit's flush finds little left to
    // do. `parent` must stay open until the commit. A failure leaves nothing of this set;
    // the set is then not part of the group.
    std::optional<FileSetFailure> stage(int parent, const std::string& folderName,
                                        std::span<const OutputFile> files);
    // Takes over the sets of `other` after its own, in their order.
    void absorb(FileSetGroup&& other);
    std::size_t size() const { return sets_.size(); }
    // Flushes once, moves each set into its place under its folder's lock (waited for as
    // `wait` allows; a folder at the name that is a link or no folder fails the set), and
    // flushes the names. One result per staged set, in staging order; the group is empty
    // after. Sets never committed are removed with the group.
    std::vector<std::optional<FileSetFailure>> commit(const LockWait& wait = {});

private:
    struct StagedFolder;
    std::vector<std::unique_ptr<StagedFolder>> sets_;
};

}  // namespace brontel
