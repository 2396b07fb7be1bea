#include "ui/platform/state_image_files.h"

#include <gtest/gtest.h>

#include <QDir>

#include "support/killed_process.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"

namespace brontel {
namespace {

bool ran(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// The window's images replacing older ones, killed before each call that changes files: once
// the next run into the folder is done (here brontel-render, which shares the writer), the
// four images are wholly the older or wholly the new ones, and nothing of the killed run stays.
TEST(StateImageFiles, AnExportKilledAnywhereLeavesAWholeSetOnceTheNextRunIsDone) {
    const ScratchFolder folder;
    const QString older = folder.filePath("older");
    const QString newer = folder.filePath("newer");
    ASSERT_TRUE(QDir().mkpath(older));
    ASSERT_TRUE(ran(test_paths::kStateImagesWriter, {older, "old"}));
    copyTree(older, newer);
    ASSERT_TRUE(ran(test_paths::kStateImagesWriter, {newer, "new"}));
    ASSERT_NE(setIn(older), setIn(newer));
    const QString design = folder.write("design.json", "{}");
    const QString counted = folder.filePath("counted");
    copyTree(older, counted);
    const int calls =
        KilledProcess(test_paths::kStateImagesWriter, {counted, "new"}).changingCalls();
    ASSERT_GT(calls, 4);
    for (int call = 1; call <= calls; ++call) {
        SCOPED_TRACE(call);
        const QString out = folder.filePath(QString::number(call));
        copyTree(older, out);
        ASSERT_TRUE(KilledProcess(test_paths::kStateImagesWriter, {out, "new"}).killedAt(call));
        ASSERT_TRUE(ran(test_paths::kRenderProgram, {design, "-o", out, "--format", "png"}));
        const Tree found = setIn(out);
        EXPECT_TRUE(found == setIn(older) || found == setIn(newer));
        EXPECT_EQ(leftoversIn(out).join(", ").toStdString(), "");
    }
}

}  // namespace
}  // namespace brontel
