#include "files/leftovers.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "files/set_entries.h"
#include "files/set_journal.h"
#include "support/scratch_folder.h"

namespace brontel {
namespace {

std::string local(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QStringList sorted(QStringList names) {
    names.sort();
    return names;
}

QStringList entriesOf(const QString& folder) {
    return sorted(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                         QDir::NoDotAndDotDot));
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

class Leftovers : public testing::Test {
protected:
    void SetUp() override {
        fd_ = ::open(local(folder.path()).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(fd_, 0);
    }
    void TearDown() override { ::close(fd_); }

    // A set of two files a run killed after `renamed` of them took their names, with its
    // journal whole or cut short.
    void plantKilledSet(const std::string& token, int renamed, bool journalWhole) {
        const std::vector<JournalEntry> entries{{temporaryName(token, 0), "a.bmp"},
                                                {temporaryName(token, 1), "b.bmp"}};
        for (int i = 0; i < 2; ++i) {
            const QString at =
                QString::fromStdString(i < renamed ? entries[i].name : entries[i].temporary);
            folder.write(at, QByteArray("new ") + entries[i].name.c_str());
        }
        const std::string journal = journalText(entries);
        folder.write(QString::fromStdString(journalName(token)),
                     QByteArray::fromStdString(
                         journalWhole ? journal : journal.substr(0, journal.size() - 3)));
    }

    ScratchFolder folder;
    int fd_ = -1;
};

// A killed run's set with a whole journal is completed whatever number of its files had
// taken their names; with a journal cut short, its temporaries go and the old set stays.
TEST_F(Leftovers, AWholeJournalCompletesItsSetAndACutOneLeavesTheOldSet) {
    for (const bool whole : {true, false}) {
        for (int renamed = 0; renamed <= (whole ? 2 : 0); ++renamed) {
            SCOPED_TRACE(testing::Message() << "whole " << whole << ", renamed " << renamed);
            folder.write("a.bmp", "old a.bmp");
            folder.write("b.bmp", "old b.bmp");
            plantKilledSet(newSetToken(), renamed, whole);
            clearLeftovers(fd_, {});
            const QByteArray age = whole ? "new " : "old ";
            EXPECT_EQ(readAll(folder.filePath("a.bmp")), age + "a.bmp");
            EXPECT_EQ(readAll(folder.filePath("b.bmp")), age + "b.bmp");
            EXPECT_EQ(entriesOf(folder.path()), (QStringList{"a.bmp", "b.bmp"}));
        }
    }
}

// Temporaries of a set that never got a journal, the earlier writer's temporaries beside the
// set's names and a batch row's abandoned new folder all go; other hidden files stay, and so
// does a new folder a live run still holds.
TEST_F(Leftovers, RemovesOnlyWhatKilledRunsLeft) {
    const std::string token = newSetToken();
    folder.write(QString::fromStdString(temporaryName(token, 0)), "half");
    folder.write(".按钮_正常图片.bmp.k3j9x0qa.tmp", "earlier writer");
    folder.write(".other.bmp.k3j9x0qa.tmp", "not beside a set name");
    folder.write(".hidden", "the user's");
    folder.write(".brontel-notatoken.tmp", "the user's too");
    const QString dead = QString::fromStdString(stagingFolderName(newSetToken()));
    const QString live = QString::fromStdString(stagingFolderName(newSetToken()));
    for (const QString& name : {dead, live}) {
        ASSERT_TRUE(QDir(folder.path()).mkdir(name));
        folder.write(name + "/a.bmp", "staged");
    }
    const int held = ::open(local(folder.filePath(live)).c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    clearLeftovers(fd_, std::vector<std::string>{"按钮_正常图片.bmp"});
    EXPECT_EQ(entriesOf(folder.path()),
              sorted({".brontel-notatoken.tmp", live, ".hidden", ".other.bmp.k3j9x0qa.tmp"}));
    ::close(held);
    clearLeftovers(fd_, {});
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(live)));
}

}  // namespace
}  // namespace brontel
