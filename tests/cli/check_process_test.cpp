/*
 * Runs the render program with `--check` and checks the readability verdict it prints: the table,
 * its JSON form, the 检查.csv a batch writes beside its images, and the exit codes. Three fixed
 * designs serve as inputs. One passes. One has a faint hot caption in a font this machine lacks.
 * One has a pressed caption wider than the button. The exit code is 0 when every design passes, 1
 * when any fails, and 2 for arguments or files that make no check.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "support/scratch_folder.h"
#include "support/test_paths.h"

namespace brontel {
namespace {

using testing::HasSubstr;

struct CheckRun {
    // -1 when the child crashed or was killed.
    int exitCode = -1;
    // Kept as raw bytes, because the table and the JSON are read from standard output.
    QByteArray out;
    std::string err;
};

CheckRun render(const QStringList& arguments) {
    QProcess process;
    process.start(test_paths::kRenderProgram, arguments);
    EXPECT_TRUE(process.waitForFinished(120000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError().toStdString()};
}

// Black on white everywhere: AAA.
constexpr const char* kReadable = R"({"width": 120, "height": 40,
    "normal": {"caption": "确定", "backColour": "#FFFFFF"},
    "hot": {"caption": "确定", "backColour": "#FFFFFF"},
    "pressed": {"caption": "确定", "backColour": "#FFFFFF"},
    "disabled": {"caption": "确定", "backColour": "#FFFFFF", "textColour": "#F0F0F0"}})";

// #777777 on white in the hot state: 4.47, below AA; a font this machine lacks.
constexpr const char* kGreyHot = R"({"width": 120, "height": 40,
    "hot": {"caption": "确定", "backColour": "#FFFFFF", "textColour": "#777777",
            "font": {"name": "Brontel No Such Face", "size": 9}}})";

// Readable, but the pressed caption is wider than the face.
constexpr const char* kCutOff = R"({"width": 60, "height": 30,
    "pressed": {"caption": "一段很长很长的按钮文字"}})";

class CheckProcess : public testing::Test {
protected:
    // Writes the design text under the given name and returns its path for the command line.
    QString design(const char* name, const char* text) {
        return folder.write(name, QByteArray(text));
    }
    ScratchFolder folder;
};

// The table names each design and whether it passes; the exit status says whether all do. The
// disabled state's faint text is exempt, a cut-off caption fails however readable it is.
TEST_F(CheckProcess, TheTableAndTheExitStatusTellWhichDesignsPass) {
    const CheckRun pass = render({"--check", design("readable.json", kReadable)});
    EXPECT_EQ(pass.exitCode, 0) << pass.err;
    EXPECT_THAT(pass.out.toStdString(), HasSubstr("readable.json: passes"));
    // The disabled state's #F0F0F0 text gets the level 豁免 instead of failing the design.
    EXPECT_THAT(pass.out.toStdString(), HasSubstr("豁免"));
    const CheckRun fail = render({"--check", design("grey.json", kGreyHot),
                                  design("cut.json", kCutOff), folder.filePath("readable.json")});
    EXPECT_EQ(fail.exitCode, 1) << fail.err;
    const std::string table = fail.out.toStdString();
    EXPECT_THAT(table, HasSubstr("grey.json: fails"));
    // The hot row of the table shows the ratio 4.47 with level 不足. The spacing is part of the
    // expected layout.
    EXPECT_THAT(table, HasSubstr("  hot       4.47   不足"));
    EXPECT_THAT(table, HasSubstr("font \"Brontel No Such Face\" missing, substituted"));
    EXPECT_THAT(table, HasSubstr("cut.json: fails"));
    EXPECT_THAT(table, HasSubstr("caption cut off"));
    EXPECT_THAT(table, HasSubstr("readable.json: passes"));
    // Without -o, check writes no images.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("grey")));  // no -o: nothing written
}

TEST_F(CheckProcess, JsonSaysTheSame) {
    const CheckRun run = render({"--check", "--json", design("grey.json", kGreyHot)});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    // The output is an array with one object per design. Its states are expected in the order
    // normal, hot, pressed, disabled, so index 1 is hot and index 3 is disabled.
    const QJsonArray designs = QJsonDocument::fromJson(run.out).array();
    ASSERT_EQ(designs.size(), 1);
    EXPECT_FALSE(designs[0]["passes"].toBool());
    const QJsonObject hot = designs[0]["states"].toArray()[1].toObject();
    EXPECT_EQ(hot["state"].toString(), "hot");
    EXPECT_DOUBLE_EQ(hot["textRatio"].toDouble(), 4.47);
    EXPECT_EQ(hot["level"].toString(), "不足");
    EXPECT_EQ(hot["missingFont"].toString(), "Brontel No Such Face");
    EXPECT_FALSE(hot["passes"].toBool());
    const QJsonObject disabled = designs[0]["states"].toArray()[3].toObject();
    EXPECT_EQ(disabled["level"].toString(), "豁免");
    EXPECT_TRUE(disabled["passes"].toBool());
}

// With an output folder the images are written as ever and the check printed after them.
TEST_F(CheckProcess, WithAnOutputFolderTheImagesAreWrittenToo) {
    const QString out = folder.filePath("out");
    // --check works here after -o, and the images are still written.
    const CheckRun run = render({design("grey.json", kGreyHot), "-o", out, "--check"});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_THAT(run.out.toStdString(), HasSubstr("grey.json: fails"));
    EXPECT_EQ(QDir(out).entryList(QDir::Files).size(), 4);
}

// A batch writes its check beside the images, a row per button and state in list order;
// a failing row fails the batch after every row's images are written; a bad row has none.
TEST_F(CheckProcess, ABatchWritesItsCheckBesideTheImages) {
    const QString list =
        folder.write("list.csv",
                     "name,caption,hot.textColour\nok,确定,#000000\ngrey,确定,#777777\n"
                     "bad,确定,grey\n");
    const QString out = folder.filePath("out");
    const CheckRun run = render({"--batch", list, "-o", out, "--check"});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    for (const char* row : {"ok", "grey"}) {
        EXPECT_EQ(QDir(QDir(out).filePath(row)).entryList(QDir::Files).size(), 4) << row;
    }
    QFile csv(QDir(out).filePath("检查.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(csv.readAll()).split('\n', Qt::SkipEmptyParts);
    // A header plus four state lines for each of the two rows that were drawn.
    ASSERT_EQ(lines.size(), 1 + 2 * 4);
    EXPECT_EQ(lines[0],
              "name,state,textRatio,level,largeText,edgeRatio,captionCutOff,missingFont,passes");
    EXPECT_TRUE(lines[1].startsWith("ok,normal,")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith("ok,hot,")) << lines[2].toStdString();
    EXPECT_TRUE(lines[2].endsWith(",true"));
    EXPECT_TRUE(lines[6].startsWith("grey,hot,")) << lines[6].toStdString();
    EXPECT_TRUE(lines[6].endsWith(",false"));
    // The fourth column is the level, as the header shows.
    EXPECT_EQ(lines[6].split(',')[3], "不足");

    const QString good = folder.write("good.csv", "name,caption\nok,确定\n");
    // A batch whose rows all pass exits 0.
    EXPECT_EQ(render({"--batch", good, "-o", folder.filePath("out2"), "--check"}).exitCode, 0);
}

TEST_F(CheckProcess, ArgumentsThatMakeNoCheckAreRefused) {
    const QString readable = design("readable.json", kReadable);
    const QString list = folder.write("list.csv", "name\nok\n");
    // Each case gives no check to make: --json without --check, --check twice, a batch without -o,
    // --json with a batch, and no design at all.
    const std::pair<QStringList, const char*> cases[] = {
        {{"--json", readable}, "--json is only for --check"},
        {{"--check", "--check", readable}, "unexpected argument \"--check\""},
        {{"--check", "--batch", list}, "no output folder given"},
        {{"--check", "--json", "--batch", list, "-o", folder.filePath("o")},
         "a batch's check goes to 检查.csv"},
        {{"--check"}, "no design file given"},
    };
    for (const auto& [arguments, message] : cases) {
        const CheckRun run = render(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_THAT(run.err, HasSubstr(message)) << arguments.join(' ').toStdString();
    }
    // One design that cannot be read among readable ones gives exit 2, and no partial table is
    // printed.
    const CheckRun unreadable = render({"--check", readable, folder.filePath("missing.json")});
    EXPECT_EQ(unreadable.exitCode, 2);
    EXPECT_TRUE(unreadable.out.isEmpty());
}

}  // namespace
}  // namespace brontel
