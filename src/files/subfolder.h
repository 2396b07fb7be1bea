#pragma once

#include <string>

namespace brontel {

// A folder inside an open parent folder, made when missing and opened by its plain name
// without ever following a link: a link planted at the name must not send files written
// "into the folder" anywhere else. Closes the folder when dropped.
class Subfolder {
public:
    // Opens, making it first when missing, the folder `name` inside `parent`. Check
    // `isOpen()`; otherwise `problem()` says why, naming a link or other thing at the name.
    Subfolder(int parent, const std::string& name);
    ~Subfolder();
    Subfolder(const Subfolder&) = delete;
    Subfolder& operator=(const Subfolder&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    const std::string& problem() const { return problem_; }

private:
    int fd_ = -1;
    std::string problem_;
};

}  // namespace brontel
