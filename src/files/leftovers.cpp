#include "files/leftovers.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <vector>

#include "files/folder_entries.h"
#include "files/set_entries.h"
#include "files/set_journal.h"
#include "files/subfolders.h"

namespace brontel {
namespace {

// A set has a few files; anything longer at a journal's name is not one of ours.
constexpr std::size_t kJournalLimit = std::size_t{64} << 10;

std::optional<std::string> readSmallFile(int folder, const std::string& name) {
    const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string text;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<std::size_t>(info.st_size) <= kJournalLimit) {
        text.resize(kJournalLimit + 1);
        const ssize_t got = ::read(fd, text.data(), text.size());
        text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    }
    ::close(fd);
    return text;
}

// Gives the files of a whole journal their names, those already named being gone from
// their temporaries; the journal goes once the names are on the disk.
void completeSet(int folder, const std::string& journal, const std::string& token) {
    const auto text = readSmallFile(folder, journal);
    const auto entries = text ? parseJournal(*text) : std::nullopt;
    if (entries) {
        for (const JournalEntry& entry : *entries) {
            const SetEntry temporary = setEntryOf(entry.temporary);
            if (temporary.kind != SetEntry::Kind::Temporary || temporary.token != token) continue;
            // A link put where the set's subfolder was is never followed.
            if (!hasRealSubfolder(folder, entry.name)) continue;
            ::renameat(folder, entry.temporary.c_str(), folder, entry.name.c_str());
        }
        std::vector<std::string> names;
        for (const JournalEntry& entry : *entries) names.push_back(entry.name);
        syncSubfolders(folder, names);
        ::fsync(folder);
    }
    ::unlinkat(folder, journal.c_str(), 0);
}

bool isLeftover(const std::string& name, std::span<const std::string> setNames) {
    if (setEntryOf(name).kind != SetEntry::Kind::Other) return true;
    return std::any_of(setNames.begin(), setNames.end(), [&](const std::string& setName) {
        return isEarlierTemporaryOf(name, setName);
    });
}

// Removes a subfolder of a batch row's new folder with its files.
void removeSubfolder(int folder, const std::string& name) {
    const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    for (const std::string& entry : folderEntries(fd, [](const std::string&) { return true; }))
        ::unlinkat(fd, entry.c_str(), 0);
    ::close(fd);
    ::unlinkat(folder, name.c_str(), AT_REMOVEDIR);
}

// Removes the files and links in the batch row's new folder `name` inside `parent` and then
// the folder itself, unless a live run holds it.
void removeStagingFolder(int parent, const std::string& name) {
    const int fd = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    // A live run holds its new folder locked from its making until it takes its name.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return;
    }
    for (const std::string& entry : folderEntries(fd, [](const std::string&) { return true; })) {
        if (::unlinkat(fd, entry.c_str(), 0) != 0 && errno == EISDIR) removeSubfolder(fd, entry);
    }
    ::close(fd);
    ::unlinkat(parent, name.c_str(), AT_REMOVEDIR);
}

}  // namespace

void clearLeftovers(int folder, std::span<const std::string> setNames) {
    const std::vector<std::string> found =
        folderEntries(folder, [&](const std::string& name) { return isLeftover(name, setNames); });
    for (const std::string& name : found) {
        const SetEntry entry = setEntryOf(name);
        if (entry.kind == SetEntry::Kind::Journal) completeSet(folder, name, entry.token);
    }
    for (const std::string& name : found) {
        const SetEntry entry = setEntryOf(name);
        if (entry.kind == SetEntry::Kind::StagingFolder) {
            removeStagingFolder(folder, name);
        } else if (entry.kind != SetEntry::Kind::Journal) {
            ::unlinkat(folder, name.c_str(), 0);
        }
    }
}

}  // namespace brontel
