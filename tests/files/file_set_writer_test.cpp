#include "files/file_set_writer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "files/folder_lock.h"
#include "support/scratch_folder.h"

namespace brontel {
namespace {

using Cause = FileSetFailure::Cause;

std::string local(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

std::span<const std::uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

class FileSetWriter : public testing::Test {
protected:
    // The three files of a set, each holding `content` followed by its own name.
    std::optional<FileSetFailure> writeSet(const std::string& content) {
        texts_.clear();
        std::vector<OutputFile> files;
        for (const char* name : kNames) texts_.push_back(content + name);
        for (std::size_t i = 0; i < texts_.size(); ++i)
            files.push_back({kNames[i], bytesOf(texts_[i])});
        return writeFileSet(local(folder.path()), files);
    }
    QString path(int i) const { return folder.filePath(kNames[i]); }
    // Every entry of the folder, hidden ones included: no temporary or lock file may stay.
    QStringList entries() const {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
    }

    static constexpr const char* kNames[] = {"按钮_正常图片.bmp", "b.png", "c.bmp"};
    ScratchFolder folder;
    std::vector<std::string> texts_;
};

TEST_F(FileSetWriter, WritesEveryFileWithTheModeTheUmaskAllows) {
    for (const auto& [mask, mode] : {std::pair{022, 0644}, std::pair{077, 0600}}) {
        const mode_t before = ::umask(mask);
        EXPECT_EQ(writeSet("new "), std::nullopt);
        ::umask(before);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(readAll(path(i)).toStdString(), std::string("new ") + kNames[i]);
            struct stat info {};
            ASSERT_EQ(::stat(local(path(i)).c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 07777, static_cast<mode_t>(mode)) << mask;
        }
        EXPECT_EQ(entries(), (QStringList{"b.png", "c.bmp", "按钮_正常图片.bmp"}));
        for (int i = 0; i < 3; ++i) QFile::remove(path(i));
    }
}

// A link at a name is replaced by the file; its target, or the place a dangling link names,
// is never written.
TEST_F(FileSetWriter, ReplacesLinksAtTheNamesAndLeavesTheirTargets) {
    ScratchFolder elsewhere;
    const QString target = elsewhere.write("bashrc", "precious");
    const QString dangling = elsewhere.filePath("created-through-link");
    ASSERT_TRUE(QFile::link(target, path(0)));
    ASSERT_TRUE(QFile::link(dangling, path(1)));
    ASSERT_EQ(writeSet("new "), std::nullopt);
    EXPECT_EQ(readAll(target), "precious");
    EXPECT_FALSE(QFileInfo::exists(dangling));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(QFileInfo(path(i)).isSymLink());
        EXPECT_EQ(readAll(path(i)).toStdString(), std::string("new ") + kNames[i]);
    }
}

struct Blocker {
    const char* what;
    std::function<bool(const QString&)> plant;
};

// A folder or FIFO at one name refuses the whole set: nothing is written, the old files
// keep their bytes, and the refusal names the file and what stands there.
TEST_F(FileSetWriter, SpecialFilesAtANameRefuseTheWholeSet) {
    const Blocker blockers[] = {
        {"folder", [](const QString& p) { return QDir().mkdir(p); }},
        {"FIFO", [](const QString& p) { return ::mkfifo(local(p).c_str(), 0600) == 0; }},
    };
    for (const Blocker& blocker : blockers) {
        SCOPED_TRACE(blocker.what);
        folder.write(kNames[0], "old");
        ASSERT_TRUE(blocker.plant(path(1)));
        const auto failure = writeSet("new ");
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->cause, Cause::NotRegular);
        EXPECT_EQ(failure->fileName, kNames[1]);
        EXPECT_EQ(failure->reason, std::string("not a regular file but a ") + blocker.what);
        EXPECT_EQ(readAll(path(0)), "old");
        EXPECT_EQ(entries(), (QStringList{"b.png", "按钮_正常图片.bmp"}));
        QDir().rmdir(path(1));
        QFile::remove(path(1));
    }
}

// Writing stops short (here at the file-size limit, as it would on a full disk): the
// failure carries the system's reason and the file, and the old set stays whole.
TEST_F(FileSetWriter, AWriteCutShortKeepsTheOldSetAndSaysWhy) {
    for (int i = 0; i < 3; ++i) folder.write(kNames[i], "old");
    struct rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    small.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto failure = writeSet(std::string(2000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->cause, Cause::System);
    EXPECT_EQ(failure->fileName, kNames[0]);
    EXPECT_EQ(failure->error, EFBIG);
    EXPECT_EQ(failure->reason, "File too large");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(readAll(path(i)), "old");
    EXPECT_EQ(entries(), (QStringList{"b.png", "c.bmp", "按钮_正常图片.bmp"}));
}

// A name may start with one subfolder, as the density folders of a resource kit do: the
// subfolder is made when missing and its files join the set; a link at the subfolder's name
// is never followed, and a deeper name is refused, both before anything is written.
TEST_F(FileSetWriter, NamesInASubfolderJoinTheSetWithoutFollowingALink) {
    const std::string text = "nine";
    const std::vector<OutputFile> files{{"top.xml", bytesOf(text)},
                                        {"drawable-xhdpi/a.9.png", bytesOf(text)},
                                        {"drawable-xhdpi/b.9.png", bytesOf(text)}};
    ASSERT_EQ(writeFileSet(local(folder.path()), files), std::nullopt);
    EXPECT_EQ(readAll(folder.filePath("drawable-xhdpi/b.9.png")), "nine");
    EXPECT_EQ(QDir(folder.filePath("drawable-xhdpi"))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"a.9.png", "b.9.png"}));

    ScratchFolder elsewhere;
    QDir(folder.filePath("drawable-xhdpi")).removeRecursively();
    ASSERT_TRUE(QFile::link(elsewhere.path(), folder.filePath("drawable-xhdpi")));
    folder.write("top.xml", "old");
    const auto failure = writeFileSet(local(folder.path()), files);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->cause, Cause::NotRegular);
    EXPECT_EQ(failure->fileName, "drawable-xhdpi");
    EXPECT_EQ(failure->reason, "a symbolic link, not a folder");
    EXPECT_EQ(
        QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList());
    EXPECT_EQ(readAll(folder.filePath("top.xml")), "old");

    const OutputFile deep{"res/drawable/a.xml", bytesOf(text)};
    const auto refused = writeFileSet(local(folder.path()), {&deep, 1});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->fileName, "res/drawable/a.xml");
    EXPECT_EQ(refused->error, EINVAL);
}

TEST_F(FileSetWriter, AMissingFolderIsTheFoldersFailure) {
    const OutputFile file{"a.bmp", bytesOf("x")};
    const auto failure = writeFileSet(local(folder.filePath("gone")), {&file, 1});
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->cause, Cause::Folder);
    EXPECT_EQ(failure->fileName, "");
    EXPECT_EQ(failure->error, ENOENT);
}

// Two writers replace the set over and over while a reader, taking the same lock, looks at
// it: every look finds all three files from one and the same set.
TEST_F(FileSetWriter, ConcurrentWritersNeverLeaveAMixedSet) {
    constexpr int kRounds = 60;
    std::atomic<int> running{2};
    std::atomic<bool> broken{false};
    const auto writer = [&](char id) {
        for (int round = 0; round < kRounds && !broken; ++round) {
            const std::string content = std::string(1, id) + std::to_string(round) + " ";
            std::vector<std::string> texts;
            std::vector<OutputFile> files;
            for (const char* name : kNames) texts.push_back(content + name);
            for (std::size_t i = 0; i < texts.size(); ++i)
                files.push_back({kNames[i], bytesOf(texts[i])});
            if (writeFileSet(local(folder.path()), files)) broken = true;
        }
        --running;
    };
    std::thread a(writer, 'a'), b(writer, 'b');
    int looks = 0;
    while (running > 0 && !broken) {
        const int fd = ::open(local(folder.path()).c_str(), O_RDONLY | O_DIRECTORY);
        {
            const FolderLock lock(fd);
            ASSERT_TRUE(lock.held()) << lock.failure()->reason;
            const QByteArray first = readAll(path(0));
            if (!first.isEmpty() && first != "<unreadable>") {
                const QByteArray set = first.left(first.indexOf(' ') + 1);
                for (int i = 1; i < 3; ++i) EXPECT_EQ(readAll(path(i)), set + kNames[i]);
                ++looks;
            }
        }
        ::close(fd);
    }
    a.join();
    b.join();
    EXPECT_FALSE(broken);
    EXPECT_GT(looks, 0);
    EXPECT_EQ(entries(), (QStringList{"b.png", "c.bmp", "按钮_正常图片.bmp"}));
}

// A run that waited for the lock while another run replaced the folder at the path whole (as
// a batch replaces a row's folder) writes into the folder now at the path, not into the one
// it first opened, which is no longer anyone's.
TEST_F(FileSetWriter, AWriterThatWaitedWritesIntoTheFolderNowAtThePath) {
    const int first = ::open(local(folder.path()).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    auto holder = std::make_unique<FolderLock>(first);
    std::optional<FileSetFailure> result{FileSetFailure{}};
    std::thread writer([&] { result = writeSet("new "); });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the writer waits on `first`
    const QString moved = folder.path() + "-old";
    ASSERT_TRUE(QDir().rename(folder.path(), moved));
    ASSERT_TRUE(QDir().mkdir(folder.path()));
    holder.reset();
    writer.join();
    ::close(first);
    EXPECT_EQ(result, std::nullopt);
    EXPECT_EQ(readAll(path(0)).toStdString(), std::string("new ") + kNames[0]);
    EXPECT_FALSE(QFileInfo::exists(QDir(moved).filePath(kNames[0])));
    QDir(moved).removeRecursively();
}

}  // namespace
}  // namespace brontel

namespace brontel {
namespace {

// Sets of a group, its own and then those it absorbed: each folder gets its files at commit
// and nothing before; a set that cannot take its names fails alone.
TEST(FileSetGroup, SetsTakeTheirNamesOnlyWhenCommittedAndFailAlone) {
    const ScratchFolder root;
    const std::string text = "image";
    const std::vector<OutputFile> files{{"a.bmp", bytesOf(text)}, {"b.bmp", bytesOf(text)}};
    const int rootFolder = ::open(local(root.path()).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(rootFolder, 0);
    const auto visible = [](const QString& dir) {
        return QDir(dir).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    };
    ASSERT_TRUE(QDir(root.path()).mkdir("two"));
    FileSetGroup group;
    FileSetGroup later;
    ASSERT_FALSE(group.stage(rootFolder, "one", files));
    ASSERT_FALSE(group.stage(rootFolder, "two", files));
    ASSERT_FALSE(later.stage(rootFolder, "three", files));
    group.absorb(std::move(later));
    EXPECT_FALSE(QFileInfo::exists(root.filePath("one")));
    ASSERT_EQ(::mkfifo(local(root.filePath("two/b.bmp")).c_str(), 0644), 0);  // taken meanwhile
    const auto results = group.commit();
    ASSERT_EQ(results.size(), 3u);
    EXPECT_FALSE(results[0]);
    ASSERT_TRUE(results[1]);
    EXPECT_EQ(results[1]->cause, Cause::NotRegular);
    EXPECT_FALSE(results[2]);
    EXPECT_EQ(visible(root.filePath("one")), (QStringList{"a.bmp", "b.bmp"}));
    EXPECT_EQ(readAll(root.filePath("three/b.bmp")), "image");
    EXPECT_EQ(visible(root.filePath("two")), QStringList{"b.bmp"});
    EXPECT_EQ(group.size(), 0u);
    EXPECT_EQ(visible(root.path()), (QStringList{"one", "three", "two"}));

    FileSetGroup dropped;
    ASSERT_FALSE(dropped.stage(rootFolder, "four", files));
    EXPECT_EQ(dropped.size(), 1u);
    dropped = FileSetGroup();
    EXPECT_EQ(visible(root.path()), (QStringList{"one", "three", "two"}));
    ::close(rootFolder);
}

struct RowFolderCase {
    const char* what;
    QStringList before;  // files in the row's folder before the set
    QStringList after;   // its entries after
    bool sameFolder;     // the folder itself stays (files moved in) or is replaced
};

// A row's folder holding nothing but the set's files is replaced whole, by one exchange, and
// keeps its mode; one holding other files as well keeps them and gets the set's files moved
// in. Either way nothing hidden stays behind, in it or beside it.
TEST(FileSetGroup, ARowsFolderIsReplacedWholeOrKeepsItsOtherFiles) {
    const RowFolderCase cases[] = {
        {"only the set's files", {"a.bmp", "b.bmp"}, {"a.bmp", "b.bmp"}, false},
        {"fewer of them", {"b.bmp"}, {"a.bmp", "b.bmp"}, false},
        {"another file too", {"a.bmp", "notes.txt"}, {"a.bmp", "b.bmp", "notes.txt"}, true},
    };
    const std::string text = "new";
    const std::vector<OutputFile> files{{"a.bmp", bytesOf(text)}, {"b.bmp", bytesOf(text)}};
    for (const RowFolderCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ScratchFolder root;
        const int parent = ::open(local(root.path()).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_TRUE(QDir(root.path()).mkdir("row"));
        ASSERT_EQ(::chmod(local(root.filePath("row")).c_str(), 0750), 0);
        for (const QString& name : c.before) root.write("row/" + name, "old");
        struct stat before {};
        ASSERT_EQ(::stat(local(root.filePath("row")).c_str(), &before), 0);
        FileSetGroup group;
        ASSERT_FALSE(group.stage(parent, "row", files));
        EXPECT_EQ(readAll(root.filePath("row/a.bmp")),
                  c.before.contains("a.bmp") ? "old" : "<unreadable>");
        const auto results = group.commit();
        ASSERT_EQ(results.size(), 1u);
        EXPECT_FALSE(results[0]);
        struct stat after {};
        ASSERT_EQ(::stat(local(root.filePath("row")).c_str(), &after), 0);
        EXPECT_EQ(after.st_ino == before.st_ino, c.sameFolder);
        EXPECT_EQ(after.st_mode & 07777, 0750u);
        const auto all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        EXPECT_EQ(QDir(root.filePath("row")).entryList(all, QDir::Name), c.after);
        EXPECT_EQ(QDir(root.path()).entryList(all), QStringList{"row"});
        EXPECT_EQ(readAll(root.filePath("row/b.bmp")), "new");
        ::close(parent);
    }
}

// A link at a row's name would send the files where it points, and a file there holds none:
// either fails the set, saying what stands there, and nothing is written through it.
TEST(FileSetGroup, ALinkOrFileAtARowsNameFailsItsSet) {
    const ScratchFolder root;
    const ScratchFolder elsewhere;
    const int parent = ::open(local(root.path()).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_TRUE(QFile::link(elsewhere.path(), root.filePath("linked")));
    ASSERT_TRUE(QFile::link(elsewhere.filePath("dangling"), root.filePath("dangling")));
    root.write("file", "not a folder");
    const std::string text = "new";
    const std::vector<OutputFile> files{{"a.bmp", bytesOf(text)}};
    FileSetGroup group;
    for (const char* name : {"linked", "dangling", "file"})
        ASSERT_FALSE(group.stage(parent, name, files));
    const auto results = group.commit();
    ASSERT_EQ(results.size(), 3u);
    const char* reasons[] = {"a symbolic link, not a folder", "a symbolic link, not a folder",
                             "not a folder"};
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(results[i]) << i;
        EXPECT_EQ(results[i]->cause, Cause::Folder);
        EXPECT_EQ(results[i]->reason, reasons[i]);
    }
    EXPECT_TRUE(
        QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_EQ(readAll(root.filePath("file")), "not a folder");
    EXPECT_EQ(QDir(root.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                  .size(),
              3);
    ::close(parent);
}

}  // namespace
}  // namespace brontel
