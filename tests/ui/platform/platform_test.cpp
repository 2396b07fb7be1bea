/*
 * Checks the platform helpers: where the output folder lies and that making it keeps what it
 * holds, the yes/no question box and its answer, where the examples folder is looked up, and that
 * opening a missing folder creates nothing. The question test drives the box through ActWhenShown,
 * which inspects it and clicks one of its buttons while askYesNo waits for the answer.
 */
#include "ui/platform/platform.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include "act_when_shown.h"
#include "support/test_paths.h"

namespace brontel {
namespace {

TEST(Platform, OutputDirIsTheImagesFolderBesideAWritableProgram) {
    ASSERT_TRUE(makeOutputDir());
    EXPECT_EQ(programFolder(), QCoreApplication::applicationDirPath());
    // Without a trailing slash, appending "/制作的图片" yields exactly one separator.
    EXPECT_FALSE(programFolder().endsWith(QLatin1Char('/')));
    EXPECT_EQ(outputDir(), programFolder() + QStringLiteral("/制作的图片"));
}

TEST(Platform, MakingTheOutputDirKeepsAnExistingOneAndItsFiles) {
    // The folder is left in place afterwards: other tests of the program make it too.
    ASSERT_TRUE(makeOutputDir());
    QFile kept(outputDir() + QStringLiteral("/platform_test_kept.bmp"));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("BM");
    kept.close();
    EXPECT_TRUE(makeOutputDir());
    // Still 2 bytes ("BM") means making the folder a second time left the file as written.
    EXPECT_EQ(QFileInfo(kept.fileName()).size(), 2);
    // Only the test's own file is removed, because the folder itself stays.
    kept.remove();
}

struct AnswerCase {
    const char* name;
    QMessageBox::StandardButton button;
    bool answer;
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.name;
}

class AskYesNo : public testing::TestWithParam<AnswerCase> {};

TEST_P(AskYesNo, AsksInAnOwnerlessApplicationModalInformationBox) {
    const AnswerCase& c = GetParam();
    // Every property is checked on the shown box before the click, and the clicked button decides
    // askYesNo's result: Yes gives true, No gives false.
    test::ActWhenShown<QMessageBox> onBox([&](QMessageBox* box) {
        EXPECT_EQ(box->text(), QStringLiteral("是否打开目录？"));
        EXPECT_EQ(box->windowTitle(), QStringLiteral("提示"));
        EXPECT_EQ(box->icon(), QMessageBox::Information);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(box->parentWidget(), nullptr);
        box->button(c.button)->click();
    });
    EXPECT_EQ(askYesNo(QStringLiteral("是否打开目录？"), QStringLiteral("提示")), c.answer);
    // Fails if the box never appeared, even when the returned value happens to match.
    EXPECT_TRUE(onBox.acted());
}

INSTANTIATE_TEST_SUITE_P(Cases, AskYesNo,
                         testing::Values(AnswerCase{"Yes", QMessageBox::Yes, true},
                                         AnswerCase{"No", QMessageBox::No, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// An installed program finds its examples under share/; one run from its build folder finds
// the copy the build puts beside it; with neither, the installed place, which offers none.
TEST(Platform, ExamplesAreFoundInstalledOrBesideAProgramRunFromItsBuild) {
    // Trace: with only bin/, the installed place root/share/brontel/examples is returned. Once
    // bin/examples exists it is preferred. When both exist, the installed place wins again.
    QTemporaryDir root;
    const QString bin = root.path() + QStringLiteral("/bin");
    const QString installed = root.path() + QStringLiteral("/share/brontel/examples");
    ASSERT_TRUE(QDir().mkpath(bin));
    EXPECT_EQ(examplesFolderOf(bin), installed);
    ASSERT_TRUE(QDir().mkpath(bin + QStringLiteral("/examples")));
    EXPECT_EQ(examplesFolderOf(bin), bin + QStringLiteral("/examples"));
    ASSERT_TRUE(QDir().mkpath(installed));
    EXPECT_EQ(examplesFolderOf(bin), installed);
}

TEST(Platform, TheBuildPutsEveryExampleBesideTheProgram) {
    const QStringList shipped =
        QDir(test_paths::kExamples).entryList({QStringLiteral("*.brontel")}, QDir::Files);
    // Requires at least 12 shipped designs. Both listings use QDir's default name order, so
    // equality means the same file names.
    ASSERT_GE(shipped.size(), 12);
    const QDir built(examplesFolderOf(test_paths::kProgramFolder));
    EXPECT_EQ(built.entryList({QStringLiteral("*.brontel")}, QDir::Files), shipped);
    // Only the first example's bytes are compared against the copy the build made.
    QFile source(QDir(test_paths::kExamples).filePath(shipped[0]));
    QFile copy(built.filePath(shipped[0]));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), source.readAll());
}

TEST(Platform, OpeningAMissingFolderMakesNothing) {
    QTemporaryDir root;
    const QString missing = root.path() + QStringLiteral("/制作的图片");
    // openFolder is given a folder that does not exist, and afterwards that path must still be
    // absent.
    openFolder(missing);
    EXPECT_FALSE(QFileInfo::exists(missing));
}

}  // namespace
}  // namespace brontel
