#include "files/file_set_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "files/folder_lock.h"
#include "files/subfolder.h"

namespace brontel {
namespace {

using Cause = FileSetFailure::Cause;

FileSetFailure systemFailure(Cause cause, const std::string& name, int error) {
    return {cause, name, error, std::strerror(error)};
}

// What stands at a name instead of a file, in a user's words.
std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "not a regular file but a folder";
    if (S_ISFIFO(mode)) return "not a regular file but a FIFO";
    if (S_ISSOCK(mode)) return "not a regular file but a socket";
    return "not a regular file but a device";
}

// Nothing when the name may take the new file: free, a link (replaced itself, never
// followed) or a file we may write.
std::optional<FileSetFailure> checkName(int folder, const std::string& name) {
    struct stat info {};
    if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return std::nullopt;
        return systemFailure(Cause::System, name, errno);
    }
    if (S_ISLNK(info.st_mode)) return std::nullopt;
    if (!S_ISREG(info.st_mode))
        return FileSetFailure{Cause::NotRegular, name, 0, kindOf(info.st_mode)};
    // A file made read-only is kept, as the user asked by making it so.
    if (::faccessat(folder, name.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES) {
        return systemFailure(Cause::System, name, EACCES);
    }
    return std::nullopt;
}

std::string temporaryName(const std::string& name) {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix(8, 'x');
    for (char& c : suffix) c = kLetters[random() % (sizeof kLetters - 1)];
    return "." + name + "." + suffix + ".tmp";
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = EIO;
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// Where a file of a set goes: a folder and its name there.
struct Place {
    int folder = -1;
    std::string name;
};

// The folders of one set: the output folder, and the subfolders a name may start with
// ("drawable-xhdpi/brontel_button_hot.9.png", one level deep), each made when missing and
// opened without following a link, so a link planted at a subfolder's name cannot send a
// file elsewhere.
class SetFolders {
public:
    explicit SetFolders(int folder) : folder_(folder) {}

    // The place of `name`, or the failure of its subfolder.
    std::optional<FileSetFailure> locate(const std::string& name, Place& place) {
        const std::size_t slash = name.find('/');
        if (slash == std::string::npos) {
            place = {folder_, name};
            return std::nullopt;
        }
        const std::string folderName = name.substr(0, slash);
        place.name = name.substr(slash + 1);
        if (place.name.find('/') != std::string::npos) {
            return systemFailure(Cause::System, name, EINVAL);
        }
        auto& subfolder = subfolders_[folderName];
        if (!subfolder) subfolder = std::make_unique<Subfolder>(folder_, folderName);
        if (!subfolder->isOpen()) {
            return FileSetFailure{Cause::NotRegular, folderName, 0, subfolder->problem()};
        }
        place.folder = subfolder->fd();
        return std::nullopt;
    }

    // Makes the names in every folder of the set durable, the subfolders' own among them.
    std::optional<FileSetFailure> syncNames() const {
        for (const auto& [name, subfolder] : subfolders_) {
            if (::fsync(subfolder->fd()) != 0) return systemFailure(Cause::System, name, errno);
        }
        if (::fsync(folder_) != 0) return systemFailure(Cause::System, {}, errno);
        return std::nullopt;
    }

private:
    int folder_;
    std::map<std::string, std::unique_ptr<Subfolder>> subfolders_;
};

// A file written under a temporary name, waiting to take its own.
struct StagedFile {
    std::string name;
    Place place;
    std::string temporary;
    int fd = -1;
    bool renamed = false;
};

// The temporaries of one set; whatever did not take its name is removed with it.
class StagedSet {
public:
    explicit StagedSet(int folder) : folder_(folder), folders_(folder) {}
    ~StagedSet() {
        for (StagedFile& file : files_) {
            if (file.fd >= 0) ::close(file.fd);
            if (!file.renamed) ::unlinkat(file.place.folder, file.temporary.c_str(), 0);
        }
    }
    StagedSet(const StagedSet&) = delete;
    StagedSet& operator=(const StagedSet&) = delete;

    // Nothing when every name may take its new file; see checkName.
    std::optional<FileSetFailure> checkNames(std::span<const OutputFile> files);
    // The same again for the staged files, just before they take their names.
    std::optional<FileSetFailure> recheckNames() const;
    std::optional<FileSetFailure> stage(const OutputFile& file);
    void startWriteOut() const;
    std::optional<FileSetFailure> makeDurable(Durability durability);
    std::optional<FileSetFailure> close();
    // `syncFolder` makes the new names durable at once; a group flushes them all later.
    std::optional<FileSetFailure> renameAll(bool syncFolder = true);

private:
    int folder_;
    SetFolders folders_;
    std::vector<StagedFile> files_;
};

std::optional<FileSetFailure> StagedSet::checkNames(std::span<const OutputFile> files) {
    for (const OutputFile& file : files) {
        Place place;
        if (auto failure = folders_.locate(file.name, place)) return failure;
        if (auto failure = checkName(place.folder, place.name)) {
            failure->fileName = file.name;
            return failure;
        }
    }
    return std::nullopt;
}

std::optional<FileSetFailure> StagedSet::recheckNames() const {
    for (const StagedFile& file : files_) {
        if (auto failure = checkName(file.place.folder, file.place.name)) {
            failure->fileName = file.name;
            return failure;
        }
    }
    return std::nullopt;
}

std::optional<FileSetFailure> StagedSet::stage(const OutputFile& file) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY;
    StagedFile staged{file.name, {}, {}, -1, false};
    if (auto failure = folders_.locate(file.name, staged.place)) return failure;
    for (int attempt = 0; attempt < 100 && staged.fd < 0; ++attempt) {
        staged.temporary = temporaryName(staged.place.name);
        staged.fd = ::openat(staged.place.folder, staged.temporary.c_str(), kFlags, 0644);
        if (staged.fd < 0 && errno != EEXIST) break;
    }
    if (staged.fd < 0) {
        const int error = errno;
        const bool folderRefuses = error == EACCES || error == EPERM || error == EROFS;
        return systemFailure(folderRefuses ? Cause::Folder : Cause::System, file.name, error);
    }
    files_.push_back(staged);
    if (!writeAll(staged.fd, file.bytes)) return systemFailure(Cause::System, file.name, errno);
    return std::nullopt;
}

// Only a hint to the kernel, which would otherwise hold the bytes until the flush: a failed
// write-out is reported by that flush.
void StagedSet::startWriteOut() const {
    for (const StagedFile& file : files_) {
        ::sync_file_range(file.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    }
}

std::optional<FileSetFailure> StagedSet::makeDurable(Durability durability) {
    if (durability == Durability::SyncFileSystem) {
        if (::syncfs(folder_) == 0) return std::nullopt;
        if (errno != ENOSYS) return systemFailure(Cause::System, {}, errno);
    }
    for (const StagedFile& file : files_) {
        if (::fsync(file.fd) != 0) return systemFailure(Cause::System, file.name, errno);
    }
    return std::nullopt;
}

// Some file systems report a failed write only when the file is closed.
std::optional<FileSetFailure> StagedSet::close() {
    std::optional<FileSetFailure> failure;
    for (StagedFile& file : files_) {
        if (::close(file.fd) != 0 && !failure)
            failure = systemFailure(Cause::System, file.name, errno);
        file.fd = -1;
    }
    return failure;
}

std::optional<FileSetFailure> StagedSet::renameAll(bool syncFolder) {
    for (StagedFile& file : files_) {
        const Place& place = file.place;
        if (::renameat(place.folder, file.temporary.c_str(), place.folder, place.name.c_str()) !=
            0) {
            return systemFailure(Cause::System, file.name, errno);
        }
        file.renamed = true;
    }
    // The new names themselves must reach the disk, not only the files' contents.
    return syncFolder ? folders_.syncNames() : std::nullopt;
}

std::optional<FileSetFailure> writeLocked(int folder, std::span<const OutputFile> files,
                                          Durability durability) {
    StagedSet set(folder);
    if (auto failure = set.checkNames(files)) return failure;
    for (const OutputFile& file : files) {
        if (auto failure = set.stage(file)) return failure;
    }
    if (auto failure = set.makeDurable(durability)) return failure;
    if (auto failure = set.close()) return failure;
    return set.renameAll();
}

}  // namespace

std::optional<FileSetFailure> writeFileSet(const std::string& folder,
                                           std::span<const OutputFile> files,
                                           Durability durability) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return systemFailure(Cause::Folder, {}, errno);
    std::optional<FileSetFailure> failure;
    {
        const FolderLock lock(fd);
        if (!lock.held()) {
            failure = FileSetFailure{Cause::Folder, {}, lock.error(), lock.problem()};
        } else {
            failure = writeLocked(fd, files, durability);
        }
    }
    ::close(fd);
    return failure;
}

// One set of a group: its folder, open until the group is done, and its staged files.
struct FileSetGroup::StagedFolder {
    explicit StagedFolder(int fd) : fd(fd), set(std::make_unique<StagedSet>(fd)) {}
    ~StagedFolder() {
        set.reset();
        ::close(fd);
    }
    int fd;
    std::unique_ptr<StagedSet> set;  // removes whatever did not take its name
};

FileSetGroup::FileSetGroup() = default;
FileSetGroup::~FileSetGroup() = default;
FileSetGroup::FileSetGroup(FileSetGroup&&) noexcept = default;
FileSetGroup& FileSetGroup::operator=(FileSetGroup&&) noexcept = default;

std::optional<FileSetFailure> FileSetGroup::stage(int folder, std::span<const OutputFile> files) {
    const int fd = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (fd < 0) return systemFailure(Cause::Folder, {}, errno);
    auto staged = std::make_unique<StagedFolder>(fd);
    if (auto failure = staged->set->checkNames(files)) return failure;
    for (const OutputFile& file : files) {
        if (auto failure = staged->set->stage(file)) return failure;
    }
    staged->set->startWriteOut();
    // Closed now, so a large group holds one descriptor per set; the group's flush makes the
    // contents durable all the same.
    if (auto failure = staged->set->close()) return failure;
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
        if (::fstat(folder, &info) != 0) return systemFailure(Cause::System, {}, errno);
        if (!flushed.insert(info.st_dev).second) continue;
        if (::syncfs(folder) == 0) continue;
        if (errno != ENOSYS) return systemFailure(Cause::System, {}, errno);
        ::sync();
    }
    return std::nullopt;
}

// Renames the set's files under its folder's lock, so a rival run's set and this one each
// land whole; the names are checked again, as something may have taken one meanwhile.
std::optional<FileSetFailure> renameLocked(int folder, StagedSet& set) {
    const FolderLock lock(folder);
    if (!lock.held()) return FileSetFailure{Cause::Folder, {}, lock.error(), lock.problem()};
    if (auto failure = set.recheckNames()) return failure;
    return set.renameAll(false);
}

}  // namespace

std::vector<std::optional<FileSetFailure>> FileSetGroup::commit() {
    std::vector<std::optional<FileSetFailure>> results(sets_.size());
    std::vector<int> folders;
    for (const auto& staged : sets_) folders.push_back(staged->fd);
    auto failure = flushFileSystems(folders);
    for (std::size_t i = 0; i < sets_.size(); ++i) {
        results[i] = failure;
        if (!results[i]) results[i] = renameLocked(sets_[i]->fd, *sets_[i]->set);
    }
    if (!failure) failure = flushFileSystems(folders);
    for (auto& result : results) {
        if (!result) result = failure;
    }
    sets_.clear();
    return results;
}

}  // namespace brontel
