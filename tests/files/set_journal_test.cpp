#include "files/set_journal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brontel {
namespace {

const std::vector<JournalEntry> kEntries{{".brontel-0123456789abcdef-0.tmp", "按钮_正常图片.bmp"},
                                         {".brontel-0123456789abcdef-1.tmp", "b.png"}};

TEST(SetJournal, AWholeJournalGivesBackItsEntries) {
    EXPECT_EQ(parseJournal(journalText(kEntries)), kEntries);
}

// A journal cut short by a kill at any byte, or changed anywhere, is no journal: its set was
// never complete, and the next run removes its temporaries instead of naming them.
TEST(SetJournal, ACutOrDamagedJournalIsNone) {
    const std::string whole = journalText(kEntries);
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_FALSE(parseJournal(whole.substr(0, length))) << length;
    }
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string damaged = whole;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x20);
        EXPECT_FALSE(parseJournal(damaged)) << at;
    }
}

// Entries that would move a file out of the folder, deeper than one subfolder, or onto a
// folder itself, are refused even in a journal whose checksum is right.
TEST(SetJournal, OnlyPlainNamesInsideTheFolderAreTaken) {
    const char* bad[] = {
        "../escape.bmp", "sub/../../escape.bmp", "a/b/c.bmp", "sub/", "/abs.bmp", "..", ".", ""};
    for (const char* name : bad) {
        const std::vector<JournalEntry> entries{{".brontel-0123456789abcdef-0.tmp", name}};
        EXPECT_FALSE(parseJournal(journalText(entries))) << name;
    }
    const std::vector<JournalEntry> inSubfolder{
        {".brontel-0123456789abcdef-0.tmp", "drawable-xhdpi/a.9.png"}};
    EXPECT_TRUE(parseJournal(journalText(inSubfolder)));
}

}  // namespace
}  // namespace brontel
