#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <memory>
#include <thread>

#include "files/folder_lock.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"

namespace brontel {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Waited {
    int exitCode = -1;
    std::string err;
};

// When this process lets go of the folder's lock while brontel-render waits for it.
enum class Release { Soon, WhenTold, WhenDone };

// brontel-render into `out` while this process holds the folder's lock until `release`.
Waited renderWhileLocked(const QString& out, const QStringList& arguments, Release release) {
    const int fd = ::open(QFile::encodeName(out).constData(), O_RDONLY | O_DIRECTORY);
    auto lock = std::make_unique<FolderLock>(fd);
    EXPECT_TRUE(lock->held());
    QProcess process;
    process.start(test_paths::kRenderProgram, arguments);
    EXPECT_TRUE(process.waitForStarted());
    QByteArray err;
    if (release == Release::Soon) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    } else if (release == Release::WhenTold) {
        while (!err.contains("waiting for another run") && process.state() == QProcess::Running) {
            process.waitForReadyRead(100);
            err += process.readAllStandardError();
        }
    } else {
        EXPECT_TRUE(process.waitForFinished(60000));
    }
    lock.reset();
    if (process.state() != QProcess::NotRunning) {
        EXPECT_TRUE(process.waitForFinished(60000));
    }
    ::close(fd);
    err += process.readAllStandardError();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            err.toStdString()};
}

struct LockCase {
    const char* what;
    QStringList options;
    Release release;
    int exitCode;
    bool told;  // "waiting for another run" was said
};

// A run that waits for another run's lock says so after a second, and --wait bounds the
// wait: exit status 2 with nothing written when it runs out.
TEST(OutputLock, ARunWaitingForAnotherSaysSoAndWaitBoundsIt) {
    const LockCase cases[] = {
        {"a short wait", {}, Release::Soon, 0, false},
        {"a long wait", {}, Release::WhenTold, 0, true},
        {"--wait shorter than the other run", {"--wait", "0.5"}, Release::WhenDone, 2, false},
        {"--wait longer than the other run", {"--wait", "60"}, Release::WhenTold, 0, true},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ScratchFolder folder;
        const QString design = folder.write("design.json", "{}");
        const QString out = folder.filePath("out");
        ASSERT_TRUE(QDir().mkdir(out));
        const Waited run =
            renderWhileLocked(out, QStringList{design, "-o", out} + c.options, c.release);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        const std::string told =
            QStringLiteral("brontel-render: waiting for another run into \"%1\"")
                .arg(out)
                .toStdString();
        EXPECT_EQ(run.err.find(told) != std::string::npos, c.told) << run.err;
        EXPECT_EQ(QDir(out).entryList(QDir::Files).size(), c.exitCode == 0 ? 4 : 0);
        if (c.exitCode == 2) {
            EXPECT_THAT(run.err, HasSubstr("gave up waiting for another run"));
        }
    }
}

// A lock file that is no file is named with what stands there, and the run writes nothing:
// exit status 2 for a single run and for a batch alike.
TEST(OutputLock, ALockFileThatIsNoFileIsNamedAndRefused) {
    const ScratchFolder folder;
    const QString design = folder.write("design.json", "{}");
    const QString list = folder.write("list.csv", "name\na\n");
    const std::pair<const char*, std::function<bool(const QString&)>> blockers[] = {
        {"a folder", [](const QString& p) { return QDir().mkdir(p); }},
        {"a symbolic link", [&](const QString& p) { return QFile::link(design, p); }},
    };
    for (const auto& [what, plant] : blockers) {
        for (const QStringList& input : {QStringList{design}, QStringList{"--batch", list}}) {
            SCOPED_TRACE(what);
            const QString out = folder.filePath("out");
            ASSERT_TRUE(QDir().mkdir(out));
            const QString lockFile = QDir(out).filePath(kFolderLockName);
            ASSERT_TRUE(plant(lockFile));
            QProcess process;
            process.start(test_paths::kRenderProgram, input + QStringList{"-o", out});
            ASSERT_TRUE(process.waitForFinished(60000));
            const std::string err = process.readAllStandardError().toStdString();
            EXPECT_EQ(process.exitCode(), 2) << err;
            EXPECT_THAT(
                err, HasSubstr(QStringLiteral("\"%1\" is %2").arg(lockFile, what).toStdString()));
            EXPECT_EQ(QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
            QDir(out).removeRecursively();
            QFile::remove(out + "/" + kFolderLockName);
            QDir().rmdir(out);
        }
    }
}

}  // namespace
}  // namespace brontel
