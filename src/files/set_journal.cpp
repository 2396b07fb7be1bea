/*
 * Writes and reads a set's journal: a heading line, then each entry as a NUL-ended temporary name
 * followed by a NUL-ended final name, then "end " and the 16-hex-digit FNV-1a hash of everything
 * before the hash, and a newline. parseJournal checks the heading, recomputes the hash, and splits
 * the fields back into entries, refusing the whole text if any part fails to match.
 */
#include "files/set_journal.h"

#include <cstdint>
#include <cstdio>

#include "files/subfolders.h"

namespace brontel {
namespace {

constexpr std::string_view kHeading = "brontel set journal 1\n";
constexpr std::string_view kEnd = "end ";

// FNV-1a: enough to tell a whole journal from one cut short or damaged.
std::uint64_t checksum(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3u;
    }
    return hash;
}

std::string hex(std::uint64_t value) {
    char text[17];
    // The buffer holds 16 zero-padded hex digits and the NUL, so the hash always takes exactly 16
    // characters.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

bool isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

// The next NUL-ended field of `text`, which loses it; nothing when no NUL is left.
std::optional<std::string> takeField(std::string_view& text) {
    const std::size_t end = text.find('\0');
    if (end == std::string_view::npos) return std::nullopt;
    std::string field(text.substr(0, end));
    text.remove_prefix(end + 1);
    return field;
}

}  // namespace

std::string journalText(std::span<const JournalEntry> entries) {
    std::string text(kHeading);
    for (const JournalEntry& entry : entries) {
        text += entry.temporary;
        text += '\0';
        text += entry.name;
        text += '\0';
    }
    text += kEnd;
    // The hash covers the heading, every field and "end ", so any cut or changed byte before the
    // trailer changes it.
    text += hex(checksum(text));
    text += '\n';
    return text;
}

std::optional<std::vector<JournalEntry>> parseJournal(std::string_view text) {
    // The trailer is "end " followed by 16 hex digits and a newline, which makes 21 characters.
    const std::size_t trailer = kEnd.size() + 17;
    if (text.size() < kHeading.size() + trailer || text.substr(0, kHeading.size()) != kHeading)
        return std::nullopt;
    // signed_ runs up to and including the four characters where "end " must stand, which is
    // exactly the span journalText hashed.
    const std::string_view signed_ = text.substr(0, text.size() - trailer + kEnd.size());
    if (text.substr(signed_.size()) != hex(checksum(signed_)) + "\n") return std::nullopt;
    std::string_view fields = signed_.substr(kHeading.size());
    // The hash alone does not prove these four characters are "end ", so they are checked; the
    // size check above keeps fields at least four characters long.
    if (fields.substr(fields.size() - kEnd.size()) != kEnd) return std::nullopt;
    fields.remove_suffix(kEnd.size());
    std::vector<JournalEntry> entries;
    while (!fields.empty()) {
        auto temporary = takeField(fields);
        // A temporary with no final name after it, or a field with no NUL after it, makes the
        // whole journal invalid instead of being skipped.
        auto name = temporary ? takeField(fields) : std::nullopt;
        if (!name || !isPlainName(*temporary) || !isSetFileName(*name)) return std::nullopt;
        entries.push_back({std::move(*temporary), std::move(*name)});
    }
    return entries;
}

}  // namespace brontel
