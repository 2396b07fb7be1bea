#pragma once

#include <QString>
#include <optional>
#include <string>

namespace brontel {

// Writes a design's text to `path`, replacing the file whole or not at all. Every design the
// programs save goes through here. Returns what went wrong, naming the file, or nothing.
std::optional<std::string> saveDesignFile(const QString& path, const std::string& text);

}  // namespace brontel
