#pragma once

#include <functional>
#include <string>
#include <vector>

namespace brontel {

// The names in the open folder for which `keep` holds ("." and ".." never), read without
// following anything; empty when the folder cannot be read.
std::vector<std::string> folderEntries(int folder,
                                       const std::function<bool(const std::string&)>& keep);

}  // namespace brontel
