#pragma once

#include <string>
#include <string_view>

namespace brontel {

// The hidden entries a run makes in a folder while it writes a set there, named so that a
// later run knows them for its own: ".brontel-<token>-<n>.tmp" holds file n of the set under
// a temporary name, ".brontel-<token>.journal" lists where those files go once the set is
// complete, and ".brontel-<token>.new" is a batch row's new folder before it takes the row's
// name. The token is random and the same for every entry of one set.
std::string newSetToken();
std::string temporaryName(const std::string& token, std::size_t index);
std::string journalName(const std::string& token);
std::string stagingFolderName(const std::string& token);

// What a name in a folder is to the set writer.
struct SetEntry {
    enum class Kind { Other, Temporary, Journal, StagingFolder };
    Kind kind = Kind::Other;
    std::string token;  // the set's token; empty for Other
};

SetEntry setEntryOf(std::string_view name);

// Whether `name` is a temporary the writer of earlier versions left beside `setName`
// (".<setName>.<eight letters or digits>.tmp").
bool isEarlierTemporaryOf(std::string_view name, std::string_view setName);

}  // namespace brontel
