#include "files/untrusted_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace brontel {
namespace {

constexpr std::size_t kChunk = std::size_t{1} << 16;

InputReading failed(InputFailure failure, std::string reason) {
    InputReading reading;
    reading.failure = failure;
    reading.reason = std::move(reason);
    return reading;
}

InputReading systemFailed(InputFailure failure) {
    const int error = errno;
    InputReading reading = failed(failure, std::strerror(error));
    reading.error = error;
    return reading;
}

InputReading tooLarge(std::size_t limit) {
    return failed(InputFailure::TooLarge, "larger than " + std::to_string(limit) + " bytes");
}

// Closes the descriptor however the reading ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Reads until the end of the file or until `cap` bytes; grows the buffer as bytes arrive,
// so a small file never costs the whole limit in memory. Room for one byte more than the
// file claims lets the read that finds its end fit without the buffer doubling: a 64 MiB
// picture then costs 64 MiB, not a 128 MiB copy.
InputReading readUpTo(int fd, std::size_t cap, std::size_t expected) {
    InputReading reading;
    reading.bytes.reserve(std::min(expected, cap - 1) + 1);
    while (reading.bytes.size() < cap) {
        const std::size_t had = reading.bytes.size();
        const std::size_t room = reading.bytes.capacity() - had;
        reading.bytes.resize(had + std::min({kChunk, cap - had, room == 0 ? kChunk : room}));
        const ssize_t got = ::read(fd, reading.bytes.data() + had, reading.bytes.size() - had);
        if (got < 0 && errno == EINTR) {
            reading.bytes.resize(had);
            continue;
        }
        if (got < 0) return systemFailed(InputFailure::CannotRead);
        reading.bytes.resize(had + static_cast<std::size_t>(got));
        if (got == 0) break;
    }
    return reading;
}

}  // namespace

InputReading readUntrustedFile(const std::string& path, std::size_t limit) {
    if (path.find('\0') != std::string::npos) {
        return failed(InputFailure::NulInPath, "the path holds a NUL character");
    }
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) return systemFailed(InputFailure::CannotOpen);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return systemFailed(InputFailure::CannotRead);
    if (S_ISDIR(info.st_mode)) return failed(InputFailure::Folder, "it is a folder");
    if (!S_ISREG(info.st_mode)) return failed(InputFailure::NotRegular, "not a regular file");
    const auto claimed = static_cast<std::size_t>(std::max<off_t>(info.st_size, 0));
    // A file that says it is too large is refused unread; one that grows while it is read is
    // caught by the byte past the limit.
    if (claimed > limit) return tooLarge(limit);
    const std::size_t cap = limit == SIZE_MAX ? limit : limit + 1;
    InputReading reading = readUpTo(fd.get(), cap, claimed);
    if (reading.ok() && reading.bytes.size() > limit) return tooLarge(limit);
    return reading;
}

}  // namespace brontel
