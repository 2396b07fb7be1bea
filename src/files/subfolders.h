#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_set_failure.h"

namespace brontel {

// A file of a set may sit in one subfolder of the set's folder, as a resource kit's density
// folders do ("drawable-xhdpi/brontel_button_hot.9.png"). The writer names such a file by its
// path inside the set's folder once these have made and checked its subfolder.

// The subfolder a set's file name starts with; empty for a file of the folder itself.
std::string_view subfolderOf(std::string_view name);

// Whether `name` names a file in the folder or in one subfolder of it, with no empty, "." or
// ".." part.
bool isSetFileName(std::string_view name);

// Makes the subfolders `names` start with inside `folder`, each once. A name deeper than one
// subfolder, or a link or anything else but a folder at a subfolder's name, fails the set
// before anything is written: a link there is never followed.
std::optional<FileSetFailure> makeSubfolders(int folder, std::span<const std::string> names);

// Whether the subfolder `name` starts with, if any, is a folder and not a link to one.
bool hasRealSubfolder(int folder, std::string_view name);

// Makes the names in the subfolders durable, the files' names having been given there.
std::optional<FileSetFailure> syncSubfolders(int folder, std::span<const std::string> names);

// Removes the subfolders `names` start with from `folder`, where they are empty.
void removeEmptySubfolders(int folder, std::span<const std::string> names);

// The entries of the folder itself that the set's files take: a file's own name, or its
// subfolder's, each once.
std::vector<std::string> topNamesOf(std::span<const std::string> names);

}  // namespace brontel
