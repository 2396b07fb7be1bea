/*
 * Checks a set's names before anything is written, writes new files whole, and turns errno values
 * into FileSetFailure records. checkNames must run first so a refused name stops the set while
 * nothing has changed; writeAll and writeDurableFile leave errno set for systemFailure to word.
 */
#include "files/file_writing.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace brontel {
namespace {

using Cause = FileSetFailure::Cause;

// What stands at a name instead of a file, in a user's words.
std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "not a regular file but a folder";
    if (S_ISFIFO(mode)) return "not a regular file but a FIFO";
    if (S_ISSOCK(mode)) return "not a regular file but a socket";
    // Reached only for what checkName lets through that is no file, link, folder, FIFO or socket.
    return "not a regular file but a device";
}

std::optional<FileSetFailure> checkName(int folder, const std::string& name) {
    struct stat info {};
    // The name is examined as itself, so a link is seen as a link and not as its target.
    if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return std::nullopt;
        return systemFailure(name, errno);
    }
    if (S_ISLNK(info.st_mode)) return std::nullopt;
    if (!S_ISREG(info.st_mode))
        return FileSetFailure{Cause::NotRegular, name, 0, kindOf(info.st_mode)};
    // A file made read-only is kept, as the user asked by making it so.
    if (::faccessat(folder, name.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES) {
        // Only EACCES refuses the file; any other faccessat error lets the name pass.
        return systemFailure(name, EACCES);
    }
    return std::nullopt;
}

}  // namespace

FileSetFailure systemFailure(const std::string& fileName, int error) {
    return {Cause::System, fileName, error, std::strerror(error)};
}

FileSetFailure newFileFailure(const std::string& fileName, int error) {
    // These three errors blame the folder; others, such as EEXIST from O_EXCL, stay System
    // failures.
    const bool folderRefuses = error == EACCES || error == EPERM || error == EROFS;
    return {folderRefuses ? Cause::Folder : Cause::System, fileName, error, std::strerror(error)};
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A write of nothing would loop forever, so it ends the loop with EIO for the caller
            // to report.
            if (written == 0) errno = EIO;
            return false;
        }
        // A partial write advances past the bytes taken and writes the rest.
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

std::optional<FileSetFailure> checkNames(int folder, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (auto failure = checkName(folder, name)) return failure;
    }
    return std::nullopt;
}

std::optional<FileSetFailure> writeDurableFile(int folder, const std::string& name,
                                               const std::string& text) {
    const int fd = ::openat(folder, name.c_str(), kNewFileFlags, 0644);
    if (fd < 0) return newFileFailure({}, errno);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    std::optional<FileSetFailure> failure;
    // The failing call's errno is read before close can change it.
    if (!writeAll(fd, {bytes, text.size()}) || ::fsync(fd) != 0) failure = systemFailure({}, errno);
    // A close error counts only when the write and fsync succeeded, since some file systems report
    // a failed write only here.
    if (::close(fd) != 0 && !failure) failure = systemFailure({}, errno);
    return failure;
}

}  // namespace brontel
