#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "export/export_file_names.h"
#include "support/scratch_folder.h"
#include "ui/platform/state_image_files.h"

namespace brontel {
namespace {

// What the user made read-only before "导出图片": the whole folder, or the pressed image.
struct ReadOnlyCase {
    const char* name;
    bool folder;
    PerState<QString> reasons;
};

void PrintTo(const ReadOnlyCase& c, std::ostream* os) {
    *os << c.name;
}

// Nothing is written, and every image is named with the reason in the user's words.
// Permissions do not stop root, so as root these run once more as an unprivileged user
// (tests/CMakeLists.txt).
class StateImagePermissions : public testing::TestWithParam<ReadOnlyCase> {
protected:
    void SetUp() override {
        if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    }
    void TearDown() override { ::chmod(QFile::encodeName(folder.path()).constData(), 0700); }

    ScratchFolder folder;
};

TEST_P(StateImagePermissions, EachImageIsNamedWithWhyItWasNotWritten) {
    const ReadOnlyCase& c = GetParam();
    for (const char* name : kExportFileNames) folder.write(QString::fromUtf8(name), "old");
    const QString pressed = QString::fromUtf8(kExportFileNames[indexOf(ButtonState::Pressed)]);
    const QString made = c.folder ? folder.path() : folder.filePath(pressed);
    ASSERT_EQ(::chmod(QFile::encodeName(made).constData(), c.folder ? 0555 : 0444), 0);
    PerState<Bytes> images;
    images.fill(Bytes{'B', 'M'});

    const std::vector<ImageWriteFailure> failures = writeStateImages(images, folder.path());
    ASSERT_EQ(failures.size(), kButtonStates.size());
    for (const ButtonState state : kButtonStates) {
        const QString name = QString::fromUtf8(kExportFileNames[indexOf(state)]);
        EXPECT_EQ(failures[indexOf(state)].fileName, name);
        EXPECT_EQ(failures[indexOf(state)].reason, c.reasons[indexOf(state)]);
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "old");
    }
}

const QString kWithTheSet = QStringLiteral("同组图片未能写入，此图片也未写入");
const QString kFolderReadOnly = QStringLiteral("文件夹不允许写入");

INSTANTIATE_TEST_SUITE_P(
    Cases, StateImagePermissions,
    testing::Values(
        ReadOnlyCase{"ReadOnlyFolder",
                     true,
                     {kFolderReadOnly, kFolderReadOnly, kFolderReadOnly, kFolderReadOnly}},
        ReadOnlyCase{"ReadOnlyImage",
                     false,
                     {kWithTheSet, kWithTheSet, QStringLiteral("文件是只读的"), kWithTheSet}}),
    [](const testing::TestParamInfo<ReadOnlyCase>& info) { return info.param.name; });

}  // namespace
}  // namespace brontel
