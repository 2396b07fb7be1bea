/*
 * Checks saveDesignFile, which returns no value on success and otherwise a failure naming the
 * cause and errno. Saving where a symbolic link stands replaces the link with a regular file
 * holding the new text and leaves the target untouched. Saving into a folder that does not exist
 * fails with the Folder cause and ENOENT.
 */
#include "design/design_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "support/scratch_folder.h"

namespace brontel {
namespace {

QByteArray contentOf(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, so a missing file fails the comparison instead
    // of stopping the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(DesignFile, SavingOverALinkReplacesTheLinkAndLeavesItsTargetAlone) {
    ScratchFolder folder;
    const QString target = folder.write("elsewhere.txt", "keep me");
    const QString saved = folder.filePath("按钮.brontel");
    ASSERT_TRUE(QFile::link(target, saved));

    EXPECT_EQ(saveDesignFile(saved, "{\"format\": 1}\n"), std::nullopt);
    EXPECT_EQ(contentOf(target), "keep me");
    EXPECT_FALSE(QFileInfo(saved).isSymLink());
    EXPECT_EQ(contentOf(saved), "{\"format\": 1}\n");
}

TEST(DesignFile, AFailedSaveSaysWhereAndWhy) {
    ScratchFolder folder;
    const QString saved = folder.filePath("no such folder/按钮.brontel");
    const auto failure = saveDesignFile(saved, "{}");
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->cause, FileSetFailure::Cause::Folder);
    EXPECT_EQ(failure->error, ENOENT);
}

}  // namespace
}  // namespace brontel
