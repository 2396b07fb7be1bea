#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <thread>

#include "support/peak_memory.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"

namespace brontel {
namespace {

using testing::HasSubstr;
using testing::Not;

struct ProcessResult {
    int exitCode = -1;
    std::string err;
};

ProcessResult render(const QStringList& arguments) {
    QProcess process;
    process.start(test_paths::kRenderProgram, arguments);
    EXPECT_TRUE(process.waitForFinished(120000));
    const int exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return {exitCode, process.readAllStandardError().toStdString()};
}

QStringList rowFolders(const QString& out) {
    return QDir(out).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

struct ListCase {
    const char* what;
    const char* file;
    QByteArray list;
    int exitCode;
    std::vector<std::string> messages;  // each on stderr
    QStringList folders;                // what the output folder holds after
};

// Names are taken only as the file system will hold them, and a list that gives no row is
// refused with a reason rather than reported as done.
TEST(BatchLimits, ListsAndNamesAreRefusedOrTakenAsTheyWillBeStored) {
    const ListCase cases[] = {
        {"lone surrogates",
         "list.jsonl",
         "{\"name\":\"\\ud800\"}\n{\"name\":\"\\udc00\"}\n{\"name\":\"\\ud801\"}\n",
         1,
         {"list.jsonl:1:10: malformed JSON: a lone surrogate escape is not a character",
          "list.jsonl:3:", "3 buttons, 3 failed"},
         {}},
        {"control characters",
         "list.jsonl",
         "{\"name\":\"a\\nb\"}\n{\"name\":\"bell\\u0007\"}\n{\"name\":\"red\\u001b[31m\"}\n"
         "{\"name\":\"ok\"}\n",
         1,
         {"the name \"a\\nb\" holds a control character", "the name \"bell\\x07\"",
          "the name \"red\\x1b[31m\" holds a control character", "4 buttons, 3 failed"},
         {"ok"}},
        {"a quoted CR LF in a CSV name",
         "list.csv",
         "name\n\"a\r\nb\"\nok\n",
         1,
         {"the name \"a\\r\\nb\" holds a control character"},
         {"ok"}},
        {"hidden names",
         "list.csv",
         "name\n.brontel-output.lock\n.hidden\nok\n",
         1,
         {"the name \".brontel-output.lock\" starts with a dot", "the name \".hidden\" starts"},
         {"ok"}},
        {"lines ending in a lone CR",
         "list.csv",
         "name,caption\ra,x\rb,y\r",
         0,
         {"2 buttons, 0 failed"},
         {"a", "b"}},
        {"blank space only", "list.csv", " \r\n \n", 2, {"list.csv: empty"}, {}},
        {"a header and no row", "list.csv", "name,caption\r\n\r\n", 2, {"list.csv: no rows"}, {}},
        {"no JSON row", "list.jsonl", "{\"name\":\"a\"}", 0, {"1 button, 0 failed"}, {"a"}},
        {"a row's own pictures",
         "list.jsonl",
         "{\"name\":\"a\",\"pictures\":\"!!!not base64\"}\n{\"name\":\"b\",\"pictures\":5}\n",
         1,
         {"list.jsonl:1: field \"pictures\": unknown field", "list.jsonl:2: field \"pictures\""},
         {}},
        {"numbers that are no numbers",
         "list.csv",
         "name,width\na,nan\nb,inf\nc,-Infinity\n",
         1,
         {"found \"nan\"", "found \"inf\"", "found \"-Infinity\""},
         {}},
        {"a list that is not UTF-8",
         "list.csv",
         "name\nok\nb\xE4\n",
         2,
         {"list.csv:3:2: not UTF-8 text"},
         {}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ScratchFolder folder;
        const QString out = folder.filePath("out");
        const ProcessResult result =
            render({"--batch", folder.write(c.file, c.list), "-o", out, "--jobs", "1"});
        EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
        for (const std::string& message : c.messages) EXPECT_THAT(result.err, HasSubstr(message));
        EXPECT_THAT(result.err, Not(HasSubstr("\x1b")));
        EXPECT_THAT(result.err, Not(HasSubstr("\x07")));
        EXPECT_EQ(rowFolders(out), c.folders);
    }
}

// Paths are used byte for byte or refused: an output folder or design file whose name is not
// UTF-8 is refused before anything is made, rather than written under another name.
TEST(BatchLimits, PathsThatAreNotUtf8AreRefusedNotReencoded) {
    const ScratchFolder folder;
    folder.write("design.json", "{}");
    const QString command =
        QStringLiteral("cd '%1' && '%2' ").arg(folder.path(), test_paths::kRenderProgram);
    const std::pair<QString, const char*> cases[] = {
        {command + "design.json -o \"$(printf 'out\\377')\"", "\"out\\xFF\" is not UTF-8 text"},
        {command + "\"$(printf 'design\\377.json')\" -o out", "\"design\\xFF.json\" is not UTF-8"},
    };
    for (const auto& [line, message] : cases) {
        QProcess shell;
        shell.start("sh", {"-c", line});
        ASSERT_TRUE(shell.waitForFinished(60000));
        EXPECT_EQ(shell.exitCode(), 2);
        EXPECT_THAT(shell.readAllStandardError().toStdString(), HasSubstr(message));
    }
    EXPECT_EQ(rowFolders(folder.path()), QStringList{"design.json"});
}

// Ctrl+C stops a batch cleanly at whatever moment it comes: each row is written whole or not
// at all, nothing hidden is left, the summary counts the rows written, and the exit status is
// 130.
TEST(BatchLimits, CtrlCStopsABatchWithWholeRowsAndASummary) {
    QByteArray list;
    for (int i = 0; i < 4000; ++i)
        list += "{\"name\":\"r" + QByteArray::number(i) + "\",\"width\":24,\"height\":12}\n";
    for (const int delayMs : {0, 40, 150}) {
        SCOPED_TRACE(delayMs);
        const ScratchFolder folder;
        const QString out = folder.filePath("out");
        QProcess batch;
        batch.start(test_paths::kRenderProgram,
                    {"--batch", folder.write("list.jsonl", list), "-o", out});
        ASSERT_TRUE(batch.waitForStarted());
        // The first row written shows the batch is drawing, its signals caught.
        while (QDir(out).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty() &&
               batch.state() == QProcess::Running)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        ::kill(static_cast<pid_t>(batch.processId()), SIGINT);
        ASSERT_TRUE(batch.waitForFinished(60000));
        const std::string err = batch.readAllStandardError().toStdString();
        EXPECT_EQ(batch.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(batch.exitCode(), 130) << err;
        const QStringList rows = rowFolders(out);
        EXPECT_THAT(err, HasSubstr("stopped; " + std::to_string(4000 - rows.size()) + " of 4000"));
        EXPECT_THAT(err, HasSubstr(std::to_string(rows.size()) + " buttons, 0 failed"));
        for (const QString& row : rows) {
            EXPECT_FALSE(row.startsWith('.')) << row.toStdString();
            EXPECT_EQ(QDir(out + "/" + row)
                          .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                          .size(),
                      4)
                << row.toStdString();
        }
    }
}

// A long list costs about 16 bytes a row before anything is drawn, however many rows: here
// a million, refused for a name given twice at its end.
TEST(BatchLimits, AListsRowsCostSixteenBytesEach) {
    if (!kPeakMemoryIsTheProgramsOwn) GTEST_SKIP() << "a sanitized build's memory is not its own";
    const ScratchFolder folder;
    constexpr int kRows = 1000000;
    QByteArray list = "name\n";
    list.reserve(kRows * 8);
    for (int i = 0; i < kRows - 1; ++i) list += "r" + QByteArray::number(i) + "\n";
    list += "r0\n";
    const MeasuredRun run =
        runMeasured(test_paths::kRenderProgram,
                    {"--batch", folder.write("list.csv", list), "-o", folder.filePath("out")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_LE(run.peakBytes, (std::size_t{64} << 20) + std::size_t{16} * kRows);
}

// Design files named by rows are held a few at a time, not all at once: forty designs, each
// carrying its own copy of a 2 MiB picture, are drawn within the memory of a few.
TEST(BatchLimits, DesignFilesAreHeldAFewAtATime) {
    if (!kPeakMemoryIsTheProgramsOwn) GTEST_SKIP() << "a sanitized build's memory is not its own";
    const ScratchFolder folder;
    QImage picture(1024, 512, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x, y, x ^ y));
    ASSERT_TRUE(picture.save(folder.filePath("picture.bmp")));
    QByteArray list;
    for (int i = 0; i < 40; ++i) {
        const QString name = QStringLiteral("d%1.json").arg(i);
        folder.write(name, "{\"normal\": {\"picture\": \"picture.bmp\"}}");
        list += "{\"name\":\"" + name.toUtf8() + "\",\"design\":\"" + name.toUtf8() + "\"}\n";
    }
    const MeasuredRun run =
        runMeasured(test_paths::kRenderProgram,
                    {"--batch", folder.write("list.jsonl", list), "-o", folder.filePath("out")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_LE(run.peakBytes, std::size_t{64} << 20);
}

}  // namespace
}  // namespace brontel
