/*
 * Checks how OutputFolder picks where the made images go: the named folder beside the program when
 * it can be used there, otherwise the same name inside the pictures folder. The parameterized
 * cases lay out the program side and the pictures folder as missing, a folder or a plain file, and
 * then check what make() returns, what path() reports and whether anything was created under
 * pictures. The remaining tests cover keeping existing files, an empty pictures path and a program
 * folder without write permission.
 */
#include "ui/platform/output_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "support/scratch_folder.h"

namespace brontel {
namespace {

const QString kName = QStringLiteral("制作的图片");

// What stands where a folder could go before the program starts.
enum class Place { Missing, Folder, File };

// One layout with its expected outcome: `made` is what make() should return, and `inPictures`
// picks which of the two paths path() should report.
struct FolderCase {
    const char* name;
    Place besideProgram;
    Place picturesFolder;  // the user's pictures folder itself
    bool made;
    bool inPictures;  // the folder in use is the one in the pictures folder
};

// Gives GoogleTest the case name to print in place of the struct's raw bytes.
void PrintTo(const FolderCase& c, std::ostream* os) {
    *os << c.name;
}

// A program folder and a home with a pictures folder, laid out as the case says.
class OutputFolderChoice : public testing::TestWithParam<FolderCase> {
protected:
    // The program and home folders always exist; only the two places under test vary. A File
    // beside the program blocks the output name there, and a File at pictures() blocks the
    // pictures folder itself.
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(program()));
        ASSERT_TRUE(QDir().mkpath(scratch_.filePath("home")));
        lay(GetParam().besideProgram, program() + '/' + kName);
        lay(GetParam().picturesFolder, pictures());
    }

    QString program() const { return scratch_.filePath("opt/brontel"); }
    QString pictures() const { return scratch_.filePath("home/Pictures"); }

    void lay(Place place, const QString& path) const {
        if (place == Place::Folder) {
            ASSERT_TRUE(QDir().mkpath(path));
        } else if (place == Place::File) {
            // ScratchFolder::write takes a path relative to its root, so the absolute path is made
            // relative first.
            scratch_.write(QDir(scratch_.path()).relativeFilePath(path), "x");
        }
    }

    ScratchFolder scratch_;
};

TEST_P(OutputFolderChoice, PrefersTheProgramsFolderAndFallsBackToPictures) {
    const FolderCase& c = GetParam();
    const OutputFolder folder(program(), pictures());
    EXPECT_EQ(folder.make(), c.made);
    const QString beside = program() + '/' + kName;
    const QString inPictures = pictures() + '/' + kName;
    EXPECT_EQ(folder.path(), c.inPictures ? inPictures : beside);
    EXPECT_EQ(QFileInfo(inPictures).isDir(), c.inPictures)
        << "the pictures folder is touched only when the program's folder cannot be used";
}

// Trace of BlockedBesideProgramPicturesMissing: a file named kName sits beside the program, so
// make() falls back to pictures and creates the missing Pictures/kName, giving true and the
// pictures path. In BothBlocked, neither side can be made, so make() is false and path() stays
// beside the program.
INSTANTIATE_TEST_SUITE_P(
    Cases, OutputFolderChoice,
    testing::Values(
        FolderCase{"FreshProgramFolder", Place::Missing, Place::Missing, true, false},
        FolderCase{"ExistingFolderBesideProgram", Place::Folder, Place::Folder, true, false},
        FolderCase{"BlockedBesideProgramPicturesMissing", Place::File, Place::Missing, true, true},
        FolderCase{"BlockedBesideProgramPicturesPresent", Place::File, Place::Folder, true, true},
        FolderCase{"BothBlocked", Place::File, Place::File, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OutputFolder, KeepsTheFilesOfAnExistingFolder) {
    ScratchFolder scratch;
    ASSERT_TRUE(QDir().mkpath(scratch.filePath("program/" + kName)));
    const QString kept = scratch.write("program/" + kName + "/按钮_正常图片.bmp", "BM kept");
    EXPECT_TRUE(OutputFolder(scratch.filePath("program"), scratch.filePath("Pictures")).make());
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "BM kept");
}

TEST(OutputFolder, WithoutAPicturesFolderTheProgramsFolderStays) {
    ScratchFolder scratch;
    scratch.write(kName, "x");
    // An empty pictures path gives no fallback, so a blocked program side makes make() fail while
    // path() still names the program side.
    const OutputFolder folder(scratch.path(), QString());
    EXPECT_FALSE(folder.make());
    EXPECT_EQ(folder.path(), scratch.path() + '/' + kName);
}

TEST(OutputFolder, AReadOnlyProgramFolderSendsTheImagesToPictures) {
    // Root ignores the owner permissions, so the fallback would never be reached.
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    ScratchFolder scratch;
    const QString program = scratch.filePath("program");
    ASSERT_TRUE(QDir().mkpath(program));
    QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
    const OutputFolder folder(program, scratch.filePath("Pictures"));
    EXPECT_TRUE(folder.make());
    EXPECT_EQ(folder.path(), scratch.filePath("Pictures/" + kName));
    // An EXPECT failure does not leave the test, so write permission is always restored before the
    // scratch folder is removed.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace
}  // namespace brontel
