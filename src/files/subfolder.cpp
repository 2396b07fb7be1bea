#include "files/subfolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace brontel {
namespace {

// What stands at the name instead of a folder, once opening it has failed.
std::string whyNotAFolder(int parent, const std::string& name, int error) {
    struct stat info {};
    if (::fstatat(parent, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(info.st_mode)) return "a symbolic link, not a folder";
        if (!S_ISDIR(info.st_mode)) return "not a folder";
    }
    return std::strerror(error);
}

}  // namespace

Subfolder::Subfolder(int parent, const std::string& name) {
    constexpr mode_t kEveryoneAsUmaskAllows = 0777;
    if (::mkdirat(parent, name.c_str(), kEveryoneAsUmaskAllows) != 0 && errno != EEXIST) {
        problem_ = std::strerror(errno);
        return;
    }
    // O_NOFOLLOW refuses a link at the name itself; O_DIRECTORY anything else but a folder.
    fd_ = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd_ < 0) problem_ = whyNotAFolder(parent, name, errno);
}

Subfolder::~Subfolder() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace brontel
