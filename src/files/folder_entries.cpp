#include "files/folder_entries.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>

namespace brontel {

std::vector<std::string> folderEntries(int folder,
                                       const std::function<bool(const std::string&)>& keep) {
    std::vector<std::string> names;
    // A description of its own, so this reading starts at the top and disturbs no other.
    const int copy = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (copy < 0) return names;
    DIR* const dir = ::fdopendir(copy);
    if (!dir) {
        ::close(copy);
        return names;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != ".." && keep(name)) names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

}  // namespace brontel
