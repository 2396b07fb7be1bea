#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <functional>
#include <map>

#include "support/killed_process.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"

namespace brontel {
namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

bool run(const QStringList& arguments) {
    QProcess process;
    process.start(test_paths::kRenderProgram, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// A run into a folder holding older sets, and the next run into the same folder.
struct KillCase {
    const char* what;
    std::function<void(const QString& out)> olderSets;
    std::function<QStringList(const QString& out)> killedRun;
    std::function<QStringList(const QString& out)> nextRun;
    QStringList sets;  // the folders holding one set each, relative to the output folder
    bool wholeAtOnce;  // every set is whole right after the kill, not only after the next run
    QStringList patterns{"*.bmp"};  // the files of a set, in its folder and its subfolders
};

class KilledRuns : public testing::Test {
protected:
    void SetUp() override {
        folder.write("old.csv", "name,caption\na,old\nb,old\n");
        folder.write("new.csv", "name,caption\na,new\nb,new\n");
        for (const char* age : {"old", "new"}) {
            const QByteArray state = QByteArray("{\"caption\": \"") + age + "\"}";
            folder.write(QString(age) + ".json", "{\"normal\": " + state + ", \"hot\": " + state +
                                                     ", \"pressed\": " + state +
                                                     ", \"disabled\": " + state + "}");
        }
    }

    // Kills the run before each of its calls that change files in turn, and checks that every
    // set is wholly the older or wholly the new one, at once or once the next run is done, and
    // that the next run leaves nothing of the killed one behind.
    void killEverywhere(const KillCase& c) {
        SCOPED_TRACE(c.what);
        const QString older = folder.filePath(QString(c.what) + "/older");
        const QString newer = folder.filePath(QString(c.what) + "/newer");
        c.olderSets(older);
        copyTree(older, newer);
        ASSERT_TRUE(run(c.killedRun(newer)));
        const QString counted = folder.filePath(QString(c.what) + "/counted");
        copyTree(older, counted);
        const int calls =
            KilledProcess(test_paths::kRenderProgram, c.killedRun(counted)).changingCalls();
        ASSERT_GT(calls, 4);
        for (int call = 1; call <= calls; ++call) {
            SCOPED_TRACE(call);
            const QString out = folder.filePath(QString(c.what) + "/" + QString::number(call));
            copyTree(older, out);
            ASSERT_TRUE(KilledProcess(test_paths::kRenderProgram, c.killedRun(out)).killedAt(call));
            if (c.wholeAtOnce) expectWholeSets(c, out, older, newer);
            ASSERT_TRUE(run(c.nextRun(out)));
            expectWholeSets(c, out, older, newer);
            EXPECT_EQ(leftoversIn(out).join(", ").toStdString(), "");
            QDir(out).removeRecursively();
        }
    }

    static void expectWholeSets(const KillCase& c, const QString& out, const QString& older,
                                const QString& newer) {
        for (const QString& set : c.sets) {
            const Tree found = setIn(QDir(out).filePath(set), c.patterns);
            const bool whole = found == setIn(QDir(older).filePath(set), c.patterns) ||
                               found == setIn(QDir(newer).filePath(set), c.patterns);
            EXPECT_TRUE(whole) << set.toStdString() << " holds " << found.size() << " files";
        }
    }

    // One job, so that a run makes the same calls every time it is started.
    QStringList batch(const char* list, const QString& out, QStringList more = {}) const {
        return QStringList{"--batch", folder.filePath(list), "-o", out, "--jobs", "1"} + more;
    }

    ScratchFolder folder;
};

TEST_F(KilledRuns, ABatchKilledAnywhereLeavesEachRowWhole) {
    const KillCase cases[] = {
        {"into-nothing",
         [](const QString& out) { QDir().mkpath(out); },
         [&](const QString& out) { return batch("new.csv", out); },
         [&](const QString& out) {
             return batch("new.csv", out, {"--format", "png"});
         },
         {"a", "b"},
         true},
        {"over-an-older-batch",
         [&](const QString& out) { ASSERT_TRUE(run(batch("old.csv", out))); },
         [&](const QString& out) { return batch("new.csv", out); },
         [&](const QString& out) {
             return batch("new.csv", out, {"--format", "png"});
         },
         {"a", "b"},
         true},
        {"over-rows-with-other-files",
         [&](const QString& out) {
             ASSERT_TRUE(run(batch("old.csv", out)));
             for (const char* row : {"a", "b"})
                 writeFile(QDir(out).filePath(row) + "/notes.txt", "mine");
         },
         [&](const QString& out) { return batch("new.csv", out); },
         [&](const QString& out) {
             return batch("new.csv", out, {"--format", "png"});
         },
         {"a", "b"},
         false},
    };
    for (const KillCase& c : cases) killEverywhere(c);
}

TEST_F(KilledRuns, ASingleRunKilledAnywhereLeavesAWholeSetOnceTheNextRunIsDone) {
    const KillCase c{
        "single",
        [&](const QString& out) {
            ASSERT_TRUE(run({folder.filePath("old.json"), "-o", out}));
        },
        [&](const QString& out) {
            return QStringList{folder.filePath("new.json"), "-o", out};
        },
        [&](const QString& out) {
            return QStringList{folder.filePath("old.json"), "-o", out, "--format", "png"};
        },
        {"."},
        false};
    killEverywhere(c);
}

// The Android kit's images sit in a subfolder per density: a set spans the subfolders, and so
// does its guarantee, for a single run and for a batch's rows.
TEST_F(KilledRuns, AnAndroidKitKilledAnywhereIsWholeAcrossItsSubfolders) {
    const QStringList android{"--kit", "android", "--scale", "1,2"};
    const QStringList kitFiles{"*.9.png", "*.xml"};
    const KillCase cases[] = {
        {"android-single",
         [&](const QString& out) {
             ASSERT_TRUE(run(QStringList{folder.filePath("old.json"), "-o", out} + android));
         },
         [&](const QString& out) {
             return QStringList{folder.filePath("new.json"), "-o", out} + android;
         },
         [&](const QString& out) {
             return QStringList{folder.filePath("old.json"), "-o", out};
         },
         {"."},
         false,
         kitFiles},
        {"android-batch",
         [&](const QString& out) { ASSERT_TRUE(run(batch("old.csv", out, android))); },
         [&](const QString& out) { return batch("new.csv", out, android); },
         [&](const QString& out) { return batch("new.csv", out); },
         {"a", "b"},
         true,
         kitFiles},
    };
    for (const KillCase& c : cases) killEverywhere(c);
}

}  // namespace
}  // namespace brontel
