#pragma once

#include <QString>
#include <optional>
#include <string>

#include "files/file_set_failure.h"

namespace brontel {

// Writes a design's text to `path`, replacing the file whole or not at all. Every design the
// programs save goes through here. Returns why it was not written, or nothing.
std::optional<FileSetFailure> saveDesignFile(const QString& path, const std::string& text);

}  // namespace brontel
