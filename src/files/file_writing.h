#pragma once

#include <fcntl.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "files/file_set_failure.h"

namespace brontel {

// A new file of a set: made only where nothing stands, never through a link, never kept
// open by a child program.
inline constexpr int kNewFileFlags =
    O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY;

FileSetFailure systemFailure(const std::string& fileName, int error);

// A new file that could not be made: a folder that refuses it fails the folder.
FileSetFailure newFileFailure(const std::string& fileName, int error);

// Writes all of `bytes`; false with errno set when the file takes fewer.
bool writeAll(int fd, std::span<const std::uint8_t> bytes);

// Nothing when every name in the open folder may take a new file: free, a link (replaced
// itself, never followed) or a file we may write.
std::optional<FileSetFailure> checkNames(int folder, const std::vector<std::string>& names);

// Makes the new file `name` in the open folder holding `text`, flushed to the disk.
std::optional<FileSetFailure> writeDurableFile(int folder, const std::string& name,
                                               const std::string& text);

}  // namespace brontel
