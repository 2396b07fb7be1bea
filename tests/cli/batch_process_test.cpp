/*
 * Runs the render program as a child process with `--batch` or with several design files, and
 * checks the output trees, exit codes and error text it produces. SetUp runs first in each test.
 * It reads the default design that `--defaults` prints into `base`, and it writes a small picture
 * that rows can name. Each test then writes designs and row lists into its own scratch folder.
 * Most tests compare a row's output folder, file by file and byte for byte, with the tree that a
 * single run of the matching design writes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <map>

#include "support/scratch_folder.h"
#include "support/test_paths.h"

namespace brontel {
namespace {

using testing::HasSubstr;
using testing::Not;

// The result of one child run, with standard output left out because these tests judge only
// messages and files.
struct ProcessResult {
    // Stays -1 when the child did not exit normally, so a crash never reads as a pass.
    int exitCode = -1;
    std::string err;
};

// Waits up to two minutes for the child. A timeout is recorded as a test failure, but the function
// still returns what it can read.
ProcessResult run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(120000));
    // QProcess gives a meaningful exit code only for a normal exit, so a crash or kill is reported
    // as -1.
    const int exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return {exitCode, process.readAllStandardError().toStdString()};
}

// Every test in this file runs the same program, whose path comes from test_paths.
ProcessResult render(const QStringList& arguments) {
    return run(test_paths::kRenderProgram, arguments);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as no bytes, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file below `root`, by its path inside it, with its bytes.
std::map<QString, QByteArray> treeOf(const QString& root) {
    std::map<QString, QByteArray> tree;
    // Hidden files count too, so a stray dot-file in an output folder breaks equality. Folders are
    // not entries themselves, so an empty subfolder leaves no trace.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Keys are relative to root, so batch/every and single/every compare equal when they hold
        // the same names with the same bytes. std::map keeps the keys sorted, so == compares both
        // trees in one order.
        tree[QDir(root).relativeFilePath(path)] = readFile(path);
    }
    return tree;
}

class BatchProcess : public testing::Test {
protected:
    void SetUp() override {
        // This first call only checks that `--defaults` succeeds. The second run below is needed
        // because `render` keeps standard error, not standard output.
        ASSERT_EQ(render({"--defaults"}).exitCode, 0);
        QProcess defaults;
        defaults.start(test_paths::kRenderProgram, {"--defaults"});
        ASSERT_TRUE(defaults.waitForFinished(60000));
        // Output that is not a JSON object leaves `base` empty, and every test then builds on
        // that.
        base = QJsonDocument::fromJson(defaults.readAllStandardOutput()).object();
        // A 7 by 5 solid picture gives rows a readable file to name. The lists name it by its bare
        // file name from the same folder.
        QImage picture(7, 5, QImage::Format_RGB32);
        picture.fill(QColor(10, 200, 30));
        ASSERT_TRUE(picture.save(folder.filePath("tile.bmp")));
    }

    QString writeDesign(const QString& name, const QJsonObject& design) const {
        // Returns the written file's path, so it can go straight onto the command line.
        return folder.write(name, QJsonDocument(design).toJson());
    }

    // The design `base` with `value` set at the dotted `field`.
    static QJsonObject with(QJsonObject design, const QString& field, const QJsonValue& value) {
        // Recurses once per dot. For example, "pressed.font.size" takes design["pressed"],
        // recurses with "font.size", then with "size", which sets the leaf, and rebuilds each
        // enclosing object on the way back.
        const QStringList path = field.split('.');
        if (path.size() == 1) {
            design[field] = value;
        } else {
            // A missing or non-object intermediate field reads as an empty object, so the path is
            // created as needed.
            QJsonObject inner = design[path[0]].toObject();
            design[path[0]] = with(inner, path.mid(1).join('.'), value);
        }
        return design;
    }

    // The default design read in SetUp; `with` derives every expected design from it.
    QJsonObject base;
    // Holds the designs, lists, picture and every output tree of one test.
    ScratchFolder folder;
};

TEST_F(BatchProcess, EachRowWritesWhatASingleRunOfItsDesignWrites) {
    // This design differs from the defaults only in cornerDiameter, so a row that names it is told
    // apart from the rows that use `base`.
    QJsonObject other = with(base, "cornerDiameter", 30);
    writeDesign("other.json", other);
    // Dotted headers address fields inside a state. An empty cell leaves the design's value alone,
    // which is why the "plain" row is expected to equal `base`. The last caption is a quoted CSV
    // field holding a comma and doubled quotes, read as a, "b".
    folder.write("list.csv",
                 "name,design,caption,width,height,normal.backColour,hot.caption,"
                 "pressed.font.size,pressed.font.bold,disabled.gradientMode,normal.picture\n"
                 "plain,,,,,,,,,,\n"
                 "every,,All,120,\"40\",#102030,Hot,15,true,2,tile.bmp\n"
                 "other,other.json,\"a, \"\"b\"\"\",,,,,,,,\n");
    const ProcessResult batch =
        render({"--batch", folder.filePath("list.csv"), "-o", folder.filePath("batch")});
    ASSERT_EQ(batch.exitCode, 0) << batch.err;

    // Builds by hand the design the "every" row should stand for. The caption cell sets all four
    // states, and the more specific hot.caption then overrides one of them.
    QJsonObject every = base;
    for (const char* state : {"normal", "hot", "pressed", "disabled"})
        every = with(every, QString(state) + ".caption", "All");
    every = with(with(every, "width", 120), "height", 40);
    every = with(every, "normal.backColour", "#102030");
    every = with(every, "hot.caption", "Hot");
    // The two pressed.font cells are expected as one font object. It replaces base's pressed.font
    // rather than merging into it.
    QJsonObject font{{"size", 15}, {"bold", true}};
    every = with(every, "pressed.font", font);
    // The cell 2 is expected to select the gradient mode named leftToRight.
    every = with(every, "disabled.gradientMode", "leftToRight");
    every = with(every, "normal.picture", "tile.bmp");
    for (const char* state : {"normal", "hot", "pressed", "disabled"})
        other = with(other, QString(state) + ".caption", "a, \"b\"");
    const std::pair<QString, QJsonObject> singles[] = {
        {"plain", base}, {"every", every}, {"other", other}};
    for (const auto& [name, design] : singles) {
        const QString single = folder.filePath("single/" + name);
        // Each expected tree comes from a single run of one design file, so the batch is judged
        // against the program itself.
        ASSERT_EQ(render({writeDesign(name + ".json", design), "-o", single}).exitCode, 0);
        const auto expected = treeOf(single);
        // A single run writes four files, one per state.
        EXPECT_EQ(expected.size(), 4u);
        EXPECT_TRUE(treeOf(folder.filePath("batch/" + name)) == expected) << name.toStdString();
    }
}

// Rows naming one picture file share it, read and decoded once; every row still gets the
// images a single run of its own design draws.
TEST_F(BatchProcess, RowsSharingAPictureDrawWhatTheirSingleRunsDraw) {
    // The shared design already uses the picture in hot, so rows a and b name it a second time in
    // normal.
    const QJsonObject pictured =
        with(with(base, "hot.picture", "tile.bmp"), "hot.pictureMode", "topLeft");
    writeDesign("pictured.json", pictured);
    // The pictureMode cells 1 and 2 are expected to mean tiled and centred. Row c names a file
    // that does not exist.
    folder.write("list.csv",
                 "name,normal.picture,normal.pictureMode,caption\n"
                 "a,tile.bmp,1,A\n"
                 "b,tile.bmp,2,B\n"
                 "c,missing.bmp,,C\n");
    const ProcessResult batch =
        render({"--batch", folder.filePath("list.csv"), "--design",
                folder.filePath("pictured.json"), "-o", folder.filePath("batch"), "--jobs", "2"});
    ASSERT_EQ(batch.exitCode, 0) << batch.err;
    EXPECT_THAT(batch.err, HasSubstr("list.csv:4: field \"normal.picture\": cannot read picture"));
    const std::pair<const char*, QJsonObject> rows[] = {
        {"a", with(with(pictured, "normal.picture", "tile.bmp"), "normal.pictureMode", "tiled")},
        {"b", with(with(pictured, "normal.picture", "tile.bmp"), "normal.pictureMode", "centred")},
        {"c", pictured},
    };
    // The design is copied per row, so the caption changes below do not carry over to the next
    // row.
    for (auto [name, design] : rows) {
        for (const char* state : {"normal", "hot", "pressed", "disabled"})
            design = with(design, QString(state) + ".caption", QString(name).toUpper());
        const QString single = folder.filePath(QString("single/") + name);
        ASSERT_EQ(render({writeDesign(QString(name) + ".json", design), "-o", single}).exitCode, 0);
        EXPECT_TRUE(treeOf(folder.filePath(QString("batch/") + name)) == treeOf(single)) << name;
    }
}

TEST_F(BatchProcess, BadRowsAreNamedBySourceAndSkippedWhileGoodRowsAreWritten) {
    folder.write("list.csv",
                 "name,caption,normal.backColour,width\n"
                 "good1,A,,\n"
                 "unknown,,,\n"
                 "colour,B,red,\n"
                 "a/b,C,,\n"
                 "..,D,,\n"
                 ",E,,\n"
                 "good2,F,,\n");
    // A header column that names no field.
    folder.write("bad.csv", "name,sparkle\nx,1\n");
    ProcessResult result =
        render({"--batch", folder.filePath("list.csv"), "-o", folder.filePath("out")});
    // Any failed row makes the exit code 1, while the good rows are still written.
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.err, HasSubstr("list.csv:4: field \"normal.backColour\""));
    EXPECT_THAT(result.err, HasSubstr("list.csv:5: the name \"a/b\""));
    EXPECT_THAT(result.err, HasSubstr("list.csv:6: the name \"..\""));
    EXPECT_THAT(result.err, HasSubstr("list.csv:7: the name is empty"));
    EXPECT_THAT(result.err, HasSubstr("7 个按钮，4 个失败 (7 buttons, 4 failed)"));
    // Only the three accepted rows get folders, and entryList sorts them by name.
    EXPECT_EQ(QDir(folder.filePath("out")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{"good1", "good2", "unknown"}));

    result = render({"--batch", folder.filePath("bad.csv"), "-o", folder.filePath("out2")});
    EXPECT_EQ(result.exitCode, 1);
    // An unknown column fails each row at its own line, with exit code 1 rather than 2.
    EXPECT_THAT(result.err, HasSubstr("bad.csv:2: field \"sparkle\": unknown field"));
}

// A row without pixels gets the empty BMP files of a single run of its design; as PNG it
// has none, and only that row is skipped.
TEST_F(BatchProcess, ARowWithoutPixelsIsWrittenEmptyAsBmpAndSkippedAsPng) {
    // Row "none" has width 0, so it has no pixels.
    folder.write("list.csv", "name,width\nnone,0\nsome,90\n");
    const ProcessResult bmp =
        render({"--batch", folder.filePath("list.csv"), "-o", folder.filePath("bmp")});
    ASSERT_EQ(bmp.exitCode, 0) << bmp.err;
    const auto none = treeOf(folder.filePath("bmp/none"));
    EXPECT_EQ(none.size(), 4u);
    // As BMP, the empty row still gets its four files, each with no bytes.
    for (const auto& [name, bytes] : none) EXPECT_TRUE(bytes.isEmpty()) << name.toStdString();

    const ProcessResult png = render(
        {"--batch", folder.filePath("list.csv"), "-o", folder.filePath("png"), "--format", "png"});
    // With `--format png` the zero-width row is refused, and only "some" gets a folder.
    EXPECT_EQ(png.exitCode, 1);
    EXPECT_THAT(png.err, HasSubstr("list.csv:2: the button is 0 pixels wide, and a PNG image"));
    EXPECT_THAT(png.err, HasSubstr("2 个按钮，1 个失败"));
    EXPECT_EQ(QDir(folder.filePath("png")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{"some"});
}

TEST_F(BatchProcess, AListThatCannotBeUsedDrawsNothingAndExitsWithTwo) {
    const std::pair<const char*, const char*> cases[] = {
        {"name,caption\na,x\nb,y\na,z\n", "the name \"a\" is given by"},
        {"name,caption\na,\"open\n", "the quote is never closed"},
        {"name\n\xC3\x28\n", "not UTF-8 text"},
    };
    for (const auto& [text, message] : cases) {
        folder.write("list.csv", text);
        const ProcessResult result =
            render({"--batch", folder.filePath("list.csv"), "-o", folder.filePath("out")});
        EXPECT_EQ(result.exitCode, 2) << text;
        EXPECT_THAT(result.err, HasSubstr(message));
        // Exit code 2 means nothing is drawn, and the output folder is not even created.
        EXPECT_FALSE(QDir(folder.filePath("out")).exists()) << text;
    }
    // A list file that does not exist is refused in the same way.
    EXPECT_EQ(
        render({"--batch", folder.filePath("missing.csv"), "-o", folder.filePath("out")}).exitCode,
        2);
}

TEST_F(BatchProcess, TheTreeIsTheSameWhateverTheNumberOfJobs) {
    // A JSON Lines list, one row object per line.
    QByteArray list = "{\"name\":\"first\",\"caption\":\"x\"}\n";
    // Adds rows b0 to b23 with widths 60, 63, and so on up to 129, and non-ASCII captions.
    for (int i = 0; i < 24; ++i) {
        list += QStringLiteral("{\"name\":\"b%1\",\"caption\":\"按钮 %1\",\"width\":%2}\n")
                    .arg(i)
                    .arg(60 + i * 3)
                    .toUtf8();
    }
    // A width given as a string fails this row, so both runs exit 1 and have error text to
    // compare.
    list += "{\"name\":\"bad\",\"width\":\"wide\"}\n";
    folder.write("list.jsonl", list);
    const ProcessResult one = render(
        {"--batch", folder.filePath("list.jsonl"), "-o", folder.filePath("one"), "--jobs", "1"});
    const ProcessResult four = render(
        {"--batch", folder.filePath("list.jsonl"), "-o", folder.filePath("four"), "--jobs", "4"});
    EXPECT_EQ(one.exitCode, 1);
    EXPECT_EQ(four.exitCode, 1);
    // The messages and the summary must match exactly, so their order cannot depend on which job
    // finishes first.
    EXPECT_EQ(one.err, four.err);
    const auto tree = treeOf(folder.filePath("one"));
    // There are 25 good rows of four files each, making 100. The bad row writes none.
    EXPECT_EQ(tree.size(), 100u);
    EXPECT_TRUE(tree == treeOf(folder.filePath("four")));
}

TEST_F(BatchProcess, SeveralDesignFilesEachGetTheFolderOfTheirName) {
    // Output folders are named after the design file without its last extension, so b.v2.json goes
    // to out/b.v2.
    const QString a = writeDesign("a.brontel", with(base, "width", 50));
    const QString b = writeDesign("b.v2.json", base);
    const ProcessResult result = render({a, b, "-o", folder.filePath("out")});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    ASSERT_EQ(render({a, "-o", folder.filePath("single")}).exitCode, 0);
    EXPECT_TRUE(treeOf(folder.filePath("out/a")) == treeOf(folder.filePath("single")));
    EXPECT_EQ(treeOf(folder.filePath("out/b.v2")).size(), 4u);
    // The same design given twice would claim one folder twice, so the run is refused with 2.
    EXPECT_EQ(render({a, a, "-o", folder.filePath("twice")}).exitCode, 2);
    // A design that cannot be read fails its own folder only.
    const QString broken = folder.write("broken.json", "{\"width\": }");
    const ProcessResult some = render({a, broken, "-o", folder.filePath("some")});
    EXPECT_EQ(some.exitCode, 1);
    EXPECT_THAT(some.err, HasSubstr("broken.json:1:"));
    // Each design counts as one button in the summary.
    EXPECT_THAT(some.err, HasSubstr("2 个按钮，1 个失败"));
    EXPECT_EQ(treeOf(folder.filePath("some/a")).size(), 4u);
}

// A link planted at OUTDIR/<name> would send a row's images wherever it points, and a file
// there holds no images: either fails that row alone, naming it, in both kinds of batch.
TEST_F(BatchProcess, ALinkOrFileAtARowsFolderFailsThatRowOnly) {
    // The folder the planted link points to. It must stay empty.
    const ScratchFolder elsewhere;
    const QString designA = writeDesign("a.json", base);
    const QString designB = writeDesign("b.json", base);
    folder.write("list.csv", "name,caption\na,x\nb,y\nc,z\n");
    // Both kinds of batch produce rows a, b and c, so the same plants hit the same rows.
    const std::pair<const char*, QStringList> batches[] = {
        {"list", {"--batch", folder.filePath("list.csv")}},
        {"designs", {designA, designB, folder.filePath("c.json")}},
    };
    // c.json is written only after its path is taken; it just has to exist before the program
    // runs.
    writeDesign("c.json", base);
    for (const auto& [kind, arguments] : batches) {
        SCOPED_TRACE(kind);
        const QString out = folder.filePath(QString("out-") + kind);
        ASSERT_TRUE(QDir().mkpath(out));
        // b becomes a link to `elsewhere`, c becomes a plain file, and a is left free.
        ASSERT_TRUE(QFile::link(elsewhere.path(), out + "/b"));
        folder.write(QString("out-") + kind + "/c", "not a folder");
        const ProcessResult result = render(arguments + QStringList{"-o", out});
        EXPECT_EQ(result.exitCode, 1);
        const auto refusal = [&](const char* name, const char* why) {
            // The message quotes the full path of the refused row folder, followed by the reason.
            return QString("\"%1/%2\": %3; row skipped").arg(out, name, why).toStdString();
        };
        EXPECT_THAT(result.err, HasSubstr(refusal("b", "a symbolic link, not a folder")));
        EXPECT_THAT(result.err, HasSubstr(refusal("c", "not a folder")));
        EXPECT_THAT(result.err, HasSubstr("3 个按钮，2 个失败"));
        EXPECT_EQ(treeOf(out + "/a").size(), 4u);
        // The file planted at c keeps its bytes.
        EXPECT_EQ(readFile(out + "/c"), "not a folder");
        EXPECT_TRUE(treeOf(elsewhere.path()).empty());
    }
}

// The progress line is drawn for a person at a terminal; a pipe or a log gets the summary only.
TEST_F(BatchProcess, TheProgressLineAppearsOnlyOnATerminal) {
    folder.write("list.csv", "name,caption\na,x\nb,y\n");
    // The output folder stays as the %3 placeholder, filled in for each run. The single quotes
    // keep each path as one shell word.
    const QString command = QStringLiteral("'%1' --batch '%2' -o '%3'")
                                .arg(test_paths::kRenderProgram, folder.filePath("list.csv"));
    // Through sh, standard error is a pipe. "rows," is a fragment of the progress line, so it must
    // be absent here.
    const ProcessResult piped = run("sh", {"-c", command.arg(folder.filePath("piped"))});
    EXPECT_THAT(piped.err, Not(HasSubstr("rows,")));
    EXPECT_THAT(piped.err, HasSubstr("2 个按钮，0 个失败"));
    QProcess terminal;
    // `script` runs the command under a pseudo-terminal. -q is quiet, -e passes on the child's
    // exit status, -c gives the command, and /dev/null receives the typescript. The terminal's
    // output, standard error included, arrives on script's standard output.
    terminal.start("script", {"-qec", command.arg(folder.filePath("tty")), "/dev/null"});
    ASSERT_TRUE(terminal.waitForFinished(120000));
    const QByteArray seen = terminal.readAllStandardOutput();
    // The progress line shows rows done out of the total, here 2 of 2.
    EXPECT_TRUE(seen.contains("/2 rows,")) << seen.toStdString();
    EXPECT_TRUE(seen.contains("2 个按钮，0 个失败"));
}

}  // namespace
}  // namespace brontel
