/*
 * Checks and prepares the one-level subfolders that a set's file names may start with. All work is
 * relative to an open folder descriptor. makeSubfolders checks every name, then makes each
 * distinct subfolder and turns away a link or non-folder at its name. syncSubfolders later fsyncs
 * each one so its entries become durable, and removeEmptySubfolders takes back those left empty.
 * Each function derives the subfolder list from the names again, with duplicates dropped in
 * first-seen order.
 */
#include "files/subfolders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace brontel {
namespace {

using Cause = FileSetFailure::Cause;

bool isPlainPart(std::string_view part) {
    return !part.empty() && part != "." && part != "..";
}

std::vector<std::string> subfoldersOf(std::span<const std::string> names) {
    std::vector<std::string> subfolders;
    for (const std::string& name : names) {
        const std::string_view subfolder = subfolderOf(name);
        if (subfolder.empty()) continue;
        // A linear search keeps the first-seen order: {"a/x", "a/y", "b"} gives {"a"}.
        if (std::find(subfolders.begin(), subfolders.end(), subfolder) == subfolders.end())
            subfolders.emplace_back(subfolder);
    }
    return subfolders;
}

// What stands at a subfolder's name instead of a folder; nothing when a folder does.
std::optional<std::string> notAFolder(int folder, const std::string& name) {
    struct stat info {};
    // AT_SYMLINK_NOFOLLOW describes a link itself; a missing name gives the system's reason.
    if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return std::strerror(errno);
    if (S_ISLNK(info.st_mode)) return "a symbolic link, not a folder";
    if (!S_ISDIR(info.st_mode)) return "not a folder";
    return std::nullopt;
}

}  // namespace

std::string_view subfolderOf(std::string_view name) {
    const std::size_t slash = name.find('/');
    return slash == std::string_view::npos ? std::string_view{} : name.substr(0, slash);
}

bool isSetFileName(std::string_view name) {
    const std::size_t slash = name.find('/');
    // "a/b/c" fails because its file part holds a slash; "a/" and "./x" fail on an empty or dot
    // part.
    if (slash == std::string_view::npos) return isPlainPart(name);
    const std::string_view file = name.substr(slash + 1);
    return isPlainPart(name.substr(0, slash)) && isPlainPart(file) &&
           file.find('/') == std::string_view::npos;
}

std::optional<FileSetFailure> makeSubfolders(int folder, std::span<const std::string> names) {
    for (const std::string& name : names) {
        // Every name is checked before any folder is made, so one bad name leaves the folder
        // untouched.
        if (!isSetFileName(name))
            return FileSetFailure{Cause::System, name, EINVAL, std::strerror(EINVAL)};
    }
    constexpr mode_t kEveryoneAsUmaskAllows = 0777;
    for (const std::string& subfolder : subfoldersOf(names)) {
        // An existing entry passes here with EEXIST; the check below then turns away a link or
        // file standing there.
        if (::mkdirat(folder, subfolder.c_str(), kEveryoneAsUmaskAllows) != 0 && errno != EEXIST)
            return FileSetFailure{Cause::System, subfolder, errno, std::strerror(errno)};
        if (auto problem = notAFolder(folder, subfolder))
            return FileSetFailure{Cause::NotRegular, subfolder, 0, *problem};
    }
    return std::nullopt;
}

bool hasRealSubfolder(int folder, std::string_view name) {
    const std::string_view subfolder = subfolderOf(name);
    // Any failure to stat the subfolder, including a missing one, counts as not real.
    return subfolder.empty() || !notAFolder(folder, std::string(subfolder));
}

std::optional<FileSetFailure> syncSubfolders(int folder, std::span<const std::string> names) {
    for (const std::string& subfolder : subfoldersOf(names)) {
        const int fd =
            ::openat(folder, subfolder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        const bool synced = fd >= 0 && ::fsync(fd) == 0;
        // errno is read before close, which could overwrite it.
        const int error = errno;
        if (fd >= 0) ::close(fd);
        if (!synced) return FileSetFailure{Cause::System, subfolder, error, std::strerror(error)};
    }
    return std::nullopt;
}

void removeEmptySubfolders(int folder, std::span<const std::string> names) {
    // AT_REMOVEDIR fails on a folder that still holds entries, so only empty ones go; failures are
    // ignored.
    for (const std::string& subfolder : subfoldersOf(names))
        ::unlinkat(folder, subfolder.c_str(), AT_REMOVEDIR);
}

std::vector<std::string> topNamesOf(std::span<const std::string> names) {
    std::vector<std::string> tops;
    for (const std::string& name : names) {
        const std::string_view subfolder = subfolderOf(name);
        // {"a/x.png", "b.png", "a/y.png"} gives {"a", "b.png"}.
        std::string top = subfolder.empty() ? name : std::string(subfolder);
        if (std::find(tops.begin(), tops.end(), top) == tops.end()) tops.push_back(std::move(top));
    }
    return tops;
}

}  // namespace brontel
