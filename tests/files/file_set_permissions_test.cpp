#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <string>
#include <vector>

#include "files/file_set_writer.h"
#include "support/scratch_folder.h"

namespace brontel {
namespace {

using Cause = FileSetFailure::Cause;

// What the user made read-only before the set was written.
struct ReadOnlyCase {
    const char* name;
    bool folder;  // the whole folder, else the second file of the set
    Cause cause;
    std::string fileName;
};

void PrintTo(const ReadOnlyCase& c, std::ostream* os) {
    *os << c.name;
}

// A file or folder the user made read-only is kept as it is: the whole set is refused before
// anything is written, and the failure says which. Permissions do not stop root, so as root
// these run once more as an unprivileged user (tests/CMakeLists.txt).
class FileSetPermissions : public testing::TestWithParam<ReadOnlyCase> {
protected:
    void SetUp() override {
        if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    }
    void TearDown() override { ::chmod(local(folder.path()).c_str(), 0700); }

    static std::string local(const QString& path) { return QFile::encodeName(path).toStdString(); }

    ScratchFolder folder;
};

TEST_P(FileSetPermissions, AReadOnlyFileOrFolderIsKeptAndRefusesTheSet) {
    const ReadOnlyCase& c = GetParam();
    const std::vector<std::string> names{"a.bmp", "b.bmp", "c.bmp"};
    for (const std::string& name : names) folder.write(QString::fromStdString(name), "old");
    const std::string made =
        c.folder ? folder.path().toStdString() : local(folder.filePath("b.bmp"));
    ASSERT_EQ(::chmod(made.c_str(), c.folder ? 0555 : 0444), 0);
    const std::uint8_t image[] = {'n', 'e', 'w'};
    std::vector<OutputFile> files;
    files.reserve(names.size());
    for (const std::string& name : names) files.push_back({name, image});

    const auto failure = writeFileSet(local(folder.path()), files);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->cause, c.cause);
    EXPECT_EQ(failure->fileName, c.fileName);
    EXPECT_EQ(failure->error, EACCES);
    for (const std::string& name : names) {
        QFile file(folder.filePath(QString::fromStdString(name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "old") << name;
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"a.bmp", "b.bmp", "c.bmp"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileSetPermissions,
    testing::Values(ReadOnlyCase{"ReadOnlyFile", false, Cause::System, "b.bmp"},
                    ReadOnlyCase{"ReadOnlyFolder", true, Cause::Folder, ""}),
    [](const testing::TestParamInfo<ReadOnlyCase>& info) { return info.param.name; });

}  // namespace
}  // namespace brontel
