#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brontel {

// One value a row gives: the column (or JSON member) it came from and where it stands.
struct BatchCell {
    std::string field;
    QJsonValue value;
    int column = 1;  // from 1, in characters; 1 for JSON Lines
};

// One row of a batch list. A row that cannot be taken apart has `problem` set (already
// naming its line and column) and no cells; the batch names and skips it.
struct BatchRow {
    int line = 1;
    std::vector<BatchCell> cells;
    std::string problem;
};

// A batch list read into rows, or the reason the list as a whole cannot be read.
struct BatchList {
    std::vector<BatchRow> rows;
    bool fromText = false;  // CSV: every value is text, numbers included
    std::optional<std::string> error;
};

// Reads the rows of a batch list one at a time, so a batch holds one row at a time however
// long its list: JSON Lines (one object per line) when its first character is "{",
// otherwise CSV with a header row and RFC 4180 quoting. The text must be UTF-8; lines end
// with LF, CR LF or a lone CR. The text is read where it lies, never copied: `bytes` must
// outlive the reader.
class BatchListReader {
public:
    BatchListReader(const QByteArray& bytes, const std::string& fileName);
    ~BatchListReader();
    BatchListReader(const BatchListReader&) = delete;
    BatchListReader& operator=(const BatchListReader&) = delete;

    // Why the list cannot be read (further); the rows before it stand.
    const std::optional<std::string>& error() const;
    bool fromText() const;  // CSV: every value is text, numbers included
    // The next row; nothing at the list's end or once it cannot be read further.
    std::optional<BatchRow> next();

private:
    struct State;
    void readCsvHeader();
    std::optional<BatchRow> nextCsvRow();
    std::optional<BatchRow> nextJsonRow();
    std::unique_ptr<State> state_;
};

// Reads a whole batch list: JSON Lines (one object per line) when its first character is "{",
// otherwise CSV with a header row and RFC 4180 quoting. The text must be UTF-8. Empty
// cells (but an empty name) and blank lines set nothing. `fileName` names the list in messages,
// which carry the line and column.
BatchList parseBatchList(const QByteArray& bytes, const std::string& fileName);

}  // namespace brontel
