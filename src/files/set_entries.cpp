/*
 * Builds and recognises the hidden names a set writer uses: ".brontel-" followed by a 16-digit
 * lowercase hex token, then "-<index>.tmp", ".journal" or ".new". setEntryOf reads a name back
 * into its kind and token, so a later run can tell any run's entries apart from other files.
 * isEarlierTemporaryOf recognises the separate naming pattern of temporaries placed beside a set
 * file's own name.
 */
#include "files/set_entries.h"

#include <algorithm>
#include <random>

namespace brontel {
namespace {

constexpr std::string_view kPrefix = ".brontel-";
constexpr std::size_t kTokenLength = 16;

bool isTokenCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

bool isToken(std::string_view text) {
    return text.size() == kTokenLength && std::all_of(text.begin(), text.end(), isTokenCharacter);
}

bool isIndex(std::string_view text) {
    // The index may have at most nine decimal digits, and leading zeros are allowed.
    return !text.empty() && text.size() <= 9 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

std::string newSetToken() {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    constexpr char kDigits[] = "0123456789abcdef";
    std::string token(kTokenLength, '0');
    // The modulus is 16, which divides 2^64 evenly, so each of the sixteen digits is equally
    // likely.
    for (char& c : token) c = kDigits[random() % 16];
    return token;
}

std::string temporaryName(const std::string& token, std::size_t index) {
    return std::string(kPrefix) + token + "-" + std::to_string(index) + ".tmp";
}

std::string journalName(const std::string& token) {
    return std::string(kPrefix) + token + ".journal";
}

std::string stagingFolderName(const std::string& token) {
    return std::string(kPrefix) + token + ".new";
}

SetEntry setEntryOf(std::string_view name) {
    if (name.substr(0, kPrefix.size()) != kPrefix) return {};
    name.remove_prefix(kPrefix.size());
    // A name shorter than the prefix plus sixteen characters yields a shorter token, which isToken
    // rejects by its size; uppercase hex digits are rejected as well.
    const std::string token(name.substr(0, kTokenLength));
    if (!isToken(token)) return {};
    name.remove_prefix(kTokenLength);
    if (name == ".journal") return {SetEntry::Kind::Journal, token};
    if (name == ".new") return {SetEntry::Kind::StagingFolder, token};
    // For example, ".brontel-0123456789abcdef-3.tmp" leaves "-3.tmp", six characters, and the
    // digits between '-' and ".tmp" are substr(1, 6 - 5) = "3", so it is a Temporary.
    if (name.size() > 5 && name.front() == '-' && endsWith(name, ".tmp") &&
        isIndex(name.substr(1, name.size() - 5))) {
        return {SetEntry::Kind::Temporary, token};
    }
    return {};
}

bool isEarlierTemporaryOf(std::string_view name, std::string_view setName) {
    constexpr std::size_t kSuffixLength = 8;
    // For example, with setName "a.txt" only names of 1 + 5 + 1 + 8 + 4 = 19 characters can match.
    if (name.size() != 1 + setName.size() + 1 + kSuffixLength + 4) return false;
    if (name.front() != '.' || name.substr(1, setName.size()) != setName) return false;
    const std::string_view rest = name.substr(1 + setName.size());
    const auto letterOrDigit = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    };
    // rest is '.', eight characters and ".tmp", so exactly the eight middle characters must be
    // lowercase letters or digits.
    return rest.front() == '.' && endsWith(rest, ".tmp") &&
           std::all_of(rest.begin() + 1, rest.end() - 4, letterOrDigit);
}

}  // namespace brontel
