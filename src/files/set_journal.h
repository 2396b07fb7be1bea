#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brontel {

// One file of a set as its journal records it: the temporary it waits under and its name.
struct JournalEntry {
    std::string temporary;
    std::string name;

    bool operator==(const JournalEntry&) const = default;
};

// The text of a set's journal. Written, flushed and named before the first file takes its
// name, it is the point from which the set counts as written: a run killed after it leaves a
// set the next run completes; one killed before leaves only temporaries, removed unused.
std::string journalText(std::span<const JournalEntry> entries);

// The entries of a whole journal, or nothing when the text is not one: cut short by a kill,
// damaged, or naming anything but plain names inside the folder.
std::optional<std::vector<JournalEntry>> parseJournal(std::string_view text);

}  // namespace brontel
