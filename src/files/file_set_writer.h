#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace brontel {

// One file of a set: its name inside the output folder and the bytes it is to hold. A name
// may start with one subfolder ("drawable-xhdpi/brontel_button_hot.9.png"), which the set
// makes when missing; a link or anything else but a folder at the subfolder's name refuses
// the set like a name held by something other than a file.
struct OutputFile {
    std::string name;
    std::span<const std::uint8_t> bytes;
};

// How the staged files are made durable before they take their names: one flush of the
// whole file system holding the folder (syncfs), or an fsync of each file. Both are kept
// for the benchmark that chose between them.
enum class Durability { SyncFileSystem, SyncEachFile };

// Why a set was not written.
struct FileSetFailure {
    enum class Cause {
        Folder,      // the folder cannot be opened, locked or written in
        NotRegular,  // something other than a file or a link stands at a file's name
        System,      // a call on one file failed
    };
    Cause cause = Cause::System;
    std::string fileName;  // the file concerned; empty when the folder itself failed
    int error = 0;         // errno of the failing call; 0 for Cause::NotRegular
    std::string reason;    // the system's own words, or what stands at the name
};

// Writes every file of the set into `folder` (a local path), or none of them. Under the
// folder's lock, each file is written to a new temporary file beside its name, all are made
// durable, and then each is renamed onto its name. A rename replaces a link at the name
// itself and never writes through it, so a planted link cannot redirect an image. A name
// held by a folder, FIFO, device or socket refuses the whole set before anything is written;
// so does an existing file that may not be written.
std::optional<FileSetFailure> writeFileSet(const std::string& folder,
                                           std::span<const OutputFile> files,
                                           Durability durability = Durability::SyncFileSystem);

// Many sets, each written into its own folder with the guarantees of writeFileSet, made
// durable together: one flush of the file system before any file takes its name and one
// after, instead of two flushes per set, which is what makes a batch of thousands of small
// sets fast. A set staged but never committed leaves nothing behind.
class FileSetGroup {
public:
    FileSetGroup();
    ~FileSetGroup();
    FileSetGroup(FileSetGroup&&) noexcept;
    FileSetGroup& operator=(FileSetGroup&&) noexcept;

    // Checks the names and writes the files under temporary names in the open `folder`, of
    // which the group keeps its own descriptor, and starts their write-out to the disk at
    // once, so that the disk works while the caller goes on and the commit's flush finds
    // little left to do. A failure leaves nothing of this set; the set is then not part of
    // the group.
    std::optional<FileSetFailure> stage(int folder, std::span<const OutputFile> files);
    // Takes over the sets of `other` after its own, in their order.
    void absorb(FileSetGroup&& other);
    std::size_t size() const { return sets_.size(); }
    // Flushes once, renames each set's files onto their names under its folder's lock, and
    // flushes the names. One result per staged set, in staging order; the group is empty after.
    std::vector<std::optional<FileSetFailure>> commit();

private:
    struct StagedFolder;
    std::vector<std::unique_ptr<StagedFolder>> sets_;
};

}  // namespace brontel
