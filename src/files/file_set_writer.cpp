#include "files/file_set_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>

#include "files/file_writing.h"
#include "files/leftovers.h"
#include "files/locked_folder.h"
#include "files/set_entries.h"
#include "files/set_journal.h"
#include "files/staging_folder.h"
#include "files/subfolders.h"

namespace brontel {
namespace {

using Cause = FileSetFailure::Cause;

std::vector<std::string> namesOf(std::span<const OutputFile> files) {
    std::vector<std::string> names;
    names.reserve(files.size());
    for (const OutputFile& file : files) names.push_back(file.name);
    return names;
}

// The temporaries of one set in its folder; whatever did not take its name is removed with
// it, and so is the journal once the set is done or abandoned.
class TemporarySet {
public:
    TemporarySet(int folder, std::vector<std::string> names)
        : folder_(folder),
          token_(newSetToken()),
          names_(std::move(names)),
          fds_(names_.size(), -1) {}
    ~TemporarySet() {
        for (std::size_t i = 0; i < names_.size(); ++i) {
            if (fds_[i] >= 0) ::close(fds_[i]);
            if (i >= named_) ::unlinkat(folder_, temporaryName(token_, i).c_str(), 0);
        }
        if (journaled_) ::unlinkat(folder_, journalName(token_).c_str(), 0);
    }
    TemporarySet(const TemporarySet&) = delete;
    TemporarySet& operator=(const TemporarySet&) = delete;

    std::optional<FileSetFailure> write(std::size_t index, std::span<const std::uint8_t> bytes) {
        const std::string temporary = temporaryName(token_, index);
        fds_[index] = ::openat(folder_, temporary.c_str(), kNewFileFlags, 0644);
        if (fds_[index] < 0) return newFileFailure(names_[index], errno);
        if (!writeAll(fds_[index], bytes)) return systemFailure(names_[index], errno);
        return std::nullopt;
    }

    // The new files, made durable and closed; some file systems report a failed write only
    // when the file is closed.
    std::optional<FileSetFailure> makeDurable(Durability durability) {
        if (durability == Durability::SyncFileSystem && ::syncfs(folder_) != 0 && errno != ENOSYS)
            return systemFailure({}, errno);
        std::optional<FileSetFailure> failure;
        for (std::size_t i = 0; i < names_.size(); ++i) {
            const bool synced = durability == Durability::SyncFileSystem || ::fsync(fds_[i]) == 0;
            if (!synced && !failure) failure = systemFailure(names_[i], errno);
            if (::close(fds_[i]) != 0 && !failure) failure = systemFailure(names_[i], errno);
            fds_[i] = -1;
        }
        return failure;
    }

    // From here on the set is written: a run killed after this leaves a set the next run
    // completes. One file needs no journal, its rename being whole by itself.
    std::optional<FileSetFailure> writeJournal() {
        if (names_.size() < 2) return std::nullopt;
        std::vector<JournalEntry> entries;
        for (std::size_t i = 0; i < names_.size(); ++i)
            entries.push_back({temporaryName(token_, i), names_[i]});
        journaled_ = true;
        return writeDurableFile(folder_, journalName(token_), journalText(entries));
    }

    // The new names must reach the disk themselves, not only the files' contents.
    std::optional<FileSetFailure> renameAll() {
        for (; named_ < names_.size(); ++named_) {
            const std::string temporary = temporaryName(token_, named_);
            if (::renameat(folder_, temporary.c_str(), folder_, names_[named_].c_str()) != 0)
                return systemFailure(names_[named_], errno);
        }
        if (auto failure = syncSubfolders(folder_, names_)) return failure;
        if (::fsync(folder_) != 0) return systemFailure({}, errno);
        return std::nullopt;
    }

private:
    int folder_;
    std::string token_;
    std::vector<std::string> names_;
    std::vector<int> fds_;
    std::size_t named_ = 0;  // files before this one have taken their names
    bool journaled_ = false;
};

std::optional<FileSetFailure> writeSet(int folder, std::span<const OutputFile> files,
                                       Durability durability) {
    if (auto failure = checkNames(folder, namesOf(files))) return failure;
    TemporarySet set(folder, namesOf(files));
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (auto failure = set.write(i, files[i].bytes)) return failure;
    }
    if (auto failure = set.makeDurable(durability)) return failure;
    if (auto failure = set.writeJournal()) return failure;
    // The temporaries' and the journal's names, before any file takes its own.
    if (::fsync(folder) != 0) return systemFailure({}, errno);
    return set.renameAll();
}

std::optional<FileSetFailure> writeLocked(int folder, std::span<const OutputFile> files,
                                          Durability durability) {
    if (auto failure = makeSubfolders(folder, namesOf(files))) return failure;
    return writeSet(folder, files, durability);
}

}  // namespace

std::optional<FileSetFailure> writeFileSet(const std::string& folder,
                                           std::span<const OutputFile> files, const LockWait& wait,
                                           Durability durability) {
    const LockedFolder locked(AT_FDCWD, folder, LockedFolder::Links::Follow, wait);
    if (locked.failure()) return locked.failure();
    clearLeftovers(locked.fd(), namesOf(files));
    return writeLocked(locked.fd(), files, durability);
}

// One set of a group: its new folder, open and locked until the set takes its place.
struct FileSetGroup::StagedFolder {
    std::string folderName;
    StagingFolder staging;
};

FileSetGroup::FileSetGroup() = default;
FileSetGroup::~FileSetGroup() = default;
FileSetGroup::FileSetGroup(FileSetGroup&&) noexcept = default;
FileSetGroup& FileSetGroup::operator=(FileSetGroup&&) noexcept = default;

std::optional<FileSetFailure> FileSetGroup::stage(int parent, const std::string& folderName,
                                                  std::span<const OutputFile> files) {
    auto staged = std::make_unique<StagedFolder>();
    staged->folderName = folderName;
    if (auto failure = staged->staging.make(parent)) return failure;
    for (const OutputFile& file : files) {
        if (auto failure = staged->staging.write(file.name, file.bytes)) return failure;
    }
    sets_.push_back(std::move(staged));
    return std::nullopt;
}

void FileSetGroup::absorb(FileSetGroup&& other) {
    for (auto& staged : other.sets_) sets_.push_back(std::move(staged));
    other.sets_.clear();
}

namespace {

// One flush per file system the folders live on: the whole group's data, or its names.
std::optional<FileSetFailure> flushFileSystems(const std::vector<int>& folders) {
    std::set<dev_t> flushed;
    for (int folder : folders) {
        struct stat info {};
        if (::fstat(folder, &info) != 0) return systemFailure({}, errno);
        if (!flushed.insert(info.st_dev).second) continue;
        if (::syncfs(folder) == 0) continue;
        if (errno != ENOSYS) return systemFailure({}, errno);
        ::sync();
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::optional<FileSetFailure>> FileSetGroup::commit(const LockWait& wait) {
    std::vector<std::optional<FileSetFailure>> results(sets_.size());
    std::vector<int> folders;
    for (const auto& staged : sets_) folders.push_back(staged->staging.fd());
    auto failure = flushFileSystems(folders);
    for (std::size_t i = 0; i < sets_.size(); ++i) {
        StagedFolder& set = *sets_[i];
        results[i] = failure;
        if (!results[i]) results[i] = set.staging.takePlace(set.folderName, wait);
    }
    if (!failure) failure = flushFileSystems(folders);
    for (auto& result : results) {
        if (!result) result = failure;
    }
    sets_.clear();
    return results;
}

}  // namespace brontel
