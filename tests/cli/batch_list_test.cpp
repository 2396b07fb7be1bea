/*
 * Tests parseBatchList on CSV and JSON Lines input, checking each row's line number, cells and
 * per-row problem, and the whole-list error for input that cannot be read. rowsOf turns a parsed
 * list into strings so that each case compares against one vector. A final test feeds every file
 * in the fuzz corpus and regression folders to fuzz::batchListFault and expects an empty result
 * for each.
 */
#include "cli/batch_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>

#include "checked_batch_list.h"
#include "support/test_paths.h"

namespace brontel {
namespace {

using testing::HasSubstr;

BatchList parse(const char* text) {
    // "list" is the name each message starts with, as in "list:2:1: …".
    return parseBatchList(QByteArray(text), "list");
}

// Each row as "line:field=value;field=value", or "line:!problem".
std::vector<std::string> rowsOf(const BatchList& list) {
    std::vector<std::string> rows;
    for (const BatchRow& row : list.rows) {
        std::string text = std::to_string(row.line) + ":";
        // A row can carry both a problem and cells; the problem is written first.
        if (!row.problem.empty()) text += "!" + row.problem;
        for (const BatchCell& cell : row.cells) {
            // Values go through QVariant so that JSON numbers print as text too.
            text += cell.field + "=" + cell.value.toVariant().toString().toStdString() + ";";
        }
        rows.push_back(text);
    }
    return rows;
}

struct CsvCase {
    const char* text;
    std::vector<std::string> rows;
};

TEST(BatchList, CsvRowsFollowTheQuotingRules) {
    const CsvCase cases[] = {
        {"name,caption\na,Hi\n", {"2:name=a;caption=Hi;"}},
        {"name,caption\r\na,Hi\r\nb,Ho", {"2:name=a;caption=Hi;", "3:name=b;caption=Ho;"}},
        {"\xEF\xBB\xBFname\nä\n", {"2:name=ä;"}},
        {"name,caption\n\"a,b\",\"say \"\"hi\"\"\"\n", {"2:name=a,b;caption=say \"hi\";"}},
        {"name,caption\na,\"two\nlines\"\nb,x\n",
         {"2:name=a;caption=two\nlines;", "4:name=b;caption=x;"}},
        {"name,caption\na,\n\nb,x\n", {"2:name=a;", "4:name=b;caption=x;"}},
        {"name,caption\n,x\n", {"2:name=;caption=x;"}},
        {"name,caption\na\nb,x\n",
         {"2:!list:2:1: 1 field where the header has 2", "3:name=b;caption=x;"}},
        {"name,caption\na,b,c\n", {"2:!list:2:1: 3 fields where the header has 2"}},
        // A lone CR ends a line as CR LF and LF do, and stays inside a quoted field.
        {"name,caption\ra,Hi\rb,\"two\rlines\"\r\nc,x",
         {"2:name=a;caption=Hi;", "3:name=b;caption=two\rlines;", "5:name=c;caption=x;"}},
        {"name,caption\na,b\"c\nb,x\n",
         {"2:!list:2:4: a quote inside an unquoted field", "3:name=b;caption=x;"}},
        {"name,caption\na,\"b\"c\nb,x\n",
         {"2:!list:2:6: a quoted field must end at a comma or the line's end",
          "3:name=b;caption=x;"}},
    };
    for (const CsvCase& c : cases) {
        const BatchList list = parse(c.text);
        // error is set only when the whole list fails; fromText is true for CSV.
        ASSERT_FALSE(list.error) << c.text << ": " << *list.error;
        EXPECT_TRUE(list.fromText);
        EXPECT_EQ(rowsOf(list), c.rows) << c.text;
    }
}

TEST(BatchList, AListThatCannotBeReadSaysWhereAndWhy) {
    // Columns count from 1: in "name,,width" the empty second column starts at column 6.
    const std::pair<const char*, const char*> cases[] = {
        {"name,caption\na,\"never closed\n", "list:2:3: the quote is never closed"},
        {"name,,width\n", "list:1:6: a column without a name"},
        {"name,name\n", "list:1:6: column \"name\" named twice"},
        {"name\n\xFF\xFE\n", "list:2:1: not UTF-8 text"},
        {"name\rok,\xC3\xA4\xED\xA0\x80\n", "list:2:5: not UTF-8 text"},
        {"", "list: empty"},
        {" \r\n\t\n", "list: empty"},
    };
    for (const auto& [text, message] : cases) {
        const BatchList list = parse(text);
        ASSERT_TRUE(list.error) << text;
        EXPECT_THAT(*list.error, HasSubstr(message));
    }
}

TEST(BatchList, JsonLinesKeepTheirTypesAndNameBadLines) {
    const BatchList list = parse(
        "{\"name\":\"a\",\"width\":100,\"hot\":{\"caption\":\"H\"}}\n"
        "\n"
        "{\"name\":\"b\",}\n"
        "[1]\n"
        "{\"name\":\"c\",\"name\":\"d\"}\r"
        "{\"name\":\"e\"}");
    ASSERT_FALSE(list.error);
    // JSON Lines input leaves fromText false.
    EXPECT_FALSE(list.fromText);
    ASSERT_EQ(list.rows.size(), 5u);
    EXPECT_EQ(list.rows[0].cells.size(), 3u);
    EXPECT_TRUE(list.rows[0].problem.empty());
    // The width cell is accepted at index 1 or 2, so this test does not fix the cell order.
    EXPECT_TRUE(list.rows[0].cells[2].value.isDouble() || list.rows[0].cells[1].value.isDouble());
    EXPECT_THAT(list.rows[1].problem, HasSubstr("list:3:"));
    EXPECT_THAT(list.rows[2].problem, HasSubstr("list:4:1: expected an object"));
    EXPECT_THAT(list.rows[3].problem, HasSubstr("list:5:"));
    EXPECT_EQ(list.rows[4].line, 6);  // after a lone CR
    EXPECT_TRUE(list.rows[4].problem.empty());
}

}  // namespace
}  // namespace brontel

namespace brontel {
namespace {

// The list reader's fuzzer corpus and the inputs that once made it fail, read as the fuzzer
// reads them; under the sanitizer build a memory fault fails the run.
TEST(BatchListFuzzInputs, EveryCorpusFileAndKeptInputIsReadSafely) {
    int files = 0;
    for (const char* kept : {test_paths::kFuzzCorpus, test_paths::kFuzzRegressions}) {
        const QString folder = QString(kept) + "/batch_list";
        QDirIterator it(folder, QDir::Files);
        while (it.hasNext()) {
            QFile file(it.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            // An empty string from batchListFault means the input was read without a fault.
            EXPECT_EQ(fuzz::batchListFault(file.readAll()), "") << file.fileName().toStdString();
            ++files;
        }
    }
    // Requires at least one file, so empty or missing folders cannot pass.
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace brontel
