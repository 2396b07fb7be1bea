#include "files/folder_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <functional>
#include <thread>

#include "files/file_set_writer.h"
#include "support/scratch_folder.h"

namespace brontel {
namespace {

using Cause = FileSetFailure::Cause;
using std::chrono::milliseconds;

std::string local(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

class FolderLockTest : public testing::Test {
protected:
    void SetUp() override {
        fd_ = ::open(local(folder.path()).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(fd_, 0);
    }
    void TearDown() override { ::close(fd_); }

    ScratchFolder folder;
    int fd_ = -1;
};

struct WaitCase {
    int limitMs;
    bool told;  // the wait passed a second before it gave up
};

// While another run holds the lock, a run says so once after a second, and gives up at its
// limit with a failure of its own kind, not a system error.
TEST_F(FolderLockTest, AWaitIsToldAfterASecondAndEndsAtItsLimit) {
    const FolderLock holder(fd_);
    ASSERT_TRUE(holder.held());
    for (const WaitCase& c : {WaitCase{200, false}, WaitCase{1400, true}}) {
        int told = 0;
        std::string named;
        const LockWait wait{[&](const std::string& folder) { ++told, named = folder; },
                            milliseconds(c.limitMs)};
        const FolderLock waiter(fd_, wait, "out");
        EXPECT_FALSE(waiter.held());
        ASSERT_TRUE(waiter.failure());
        EXPECT_EQ(waiter.failure()->cause, Cause::LockTimeout);
        EXPECT_EQ(told, c.told ? 1 : 0) << c.limitMs;
        EXPECT_EQ(named, c.told ? "out" : "");
    }
}

// Without a limit the run waits until the other releases, and then holds the lock itself.
TEST_F(FolderLockTest, AWaitWithoutLimitEndsWhenTheOtherRunReleases) {
    auto holder = std::make_unique<FolderLock>(fd_);
    std::thread releaser([&] {
        std::this_thread::sleep_for(milliseconds(150));
        holder.reset();
    });
    const FolderLock waiter(fd_);
    releaser.join();
    EXPECT_TRUE(waiter.held());
}

struct BadLockFile {
    const char* what;
    std::function<bool(const std::string&)> plant;
};

// Something other than a file at the lock file's name is named, refuses the set, and nothing
// is written; it is never removed or followed.
TEST_F(FolderLockTest, ALockFileThatIsNoFileIsNamedAndNothingIsWritten) {
    const ScratchFolder elsewhere;
    const std::string target = local(elsewhere.write("target", "keep"));
    const BadLockFile cases[] = {
        {"a folder", [](const std::string& p) { return ::mkdir(p.c_str(), 0755) == 0; }},
        {"a symbolic link",
         [&](const std::string& p) { return ::symlink(target.c_str(), p.c_str()) == 0; }},
        {"a FIFO", [](const std::string& p) { return ::mkfifo(p.c_str(), 0644) == 0; }},
    };
    const std::string lockPath = local(folder.filePath(kFolderLockName));
    const std::string bytes = "image";
    const OutputFile file{"a.bmp",
                          {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}};
    for (const BadLockFile& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.plant(lockPath));
        const auto failure = writeFileSet(local(folder.path()), {&file, 1});
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->cause, Cause::LockFile);
        EXPECT_EQ(failure->fileName, kFolderLockName);
        EXPECT_EQ(failure->reason, c.what);
        EXPECT_FALSE(QFile::exists(folder.filePath("a.bmp")));
        ::rmdir(lockPath.c_str());
        ::unlink(lockPath.c_str());
    }
    EXPECT_EQ(QFile(QString::fromStdString(target)).size(), 4);
}

}  // namespace
}  // namespace brontel
