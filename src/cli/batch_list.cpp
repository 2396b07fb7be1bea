/*
 * Reads a batch list given as bytes, either CSV whose first record names the columns or JSON Lines
 * with one object per line, and turns it into rows of named cells with their line and column. The
 * constructor rejects text that is not UTF-8, drops a byte order mark and picks the format: text
 * whose first non-blank byte is '{' is JSON, anything else is CSV, whose header is read at once.
 * `next` then yields one row at a time from the shared State, and `parseBatchList` collects them
 * all. A bad row keeps its problem and reading goes on; a bad header, an unclosed quote or bad
 * encoding stops the whole list with an error.
 */
#include "cli/batch_list.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>
#include <algorithm>
#include <memory>

#include "cli/utf8_text.h"
#include "design/strict_json.h"

namespace brontel {
namespace {

// Formats a place for messages as "file:line:column".
std::string at(const std::string& fileName, int line, int column) {
    return fileName + ":" + std::to_string(line) + ":" + std::to_string(column);
}

// "1 field", "2 fields".
std::string count(std::size_t number, const std::string& thing) {
    return std::to_string(number) + " " + thing + (number == 1 ? "" : "s");
}

std::string twiceNamed(const std::string& where, const std::string& column) {
    return where + ": column \"" + column + "\" named twice";
}

// Walks the bytes of CSV text, keeping the line and column (in characters) for messages.
// Lines end with LF, CR LF or a lone CR.
class CsvScanner {
public:
    // The scanner keeps only a view, so the bytes must outlive it.
    explicit CsvScanner(QByteArrayView text) : text_(text) {}

    bool atEnd() const { return pos_ >= text_.size(); }
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }
    qsizetype position() const { return pos_; }
    QByteArrayView since(qsizetype from) const { return text_.sliced(from, pos_ - from); }
    int line() const { return line_; }
    int column() const { return column_; }

    // A CR followed by LF leaves the count to the LF, so CR LF ends one line, not two. Only lead
    // bytes count as columns: "é" (two bytes) advances the column by one.
    char take() {
        const char c = text_[pos_++];
        if (c == '\n' || (c == '\r' && peek() != '\n')) {
            ++line_;
            column_ = 1;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && c != '\r') {
            ++column_;  // UTF-8 continuation bytes extend a character
        }
        return c;
    }
    bool atRecordEnd() const { return atEnd() || peek() == '\n' || peek() == '\r'; }
    // Takes CR, LF, or CR LF, matching the three line ends `take` counts.
    void takeRecordEnd() {
        if (peek() == '\r') take();
        if (peek() == '\n') take();
    }
    void skipRecord() {
        while (!atRecordEnd()) take();
        takeRecordEnd();
    }

private:
    QByteArrayView text_;
    qsizetype pos_ = 0;
    int line_ = 1;
    int column_ = 1;
};

struct CsvField {
    QString text;
    int column = 1;
};

struct CsvRecord {
    int line = 1;
    std::vector<CsvField> fields;
    std::string problem;
};

struct ListError {
    std::string message;
};

// A quoted field: "" stands for one quote; commas and line ends inside are kept.
QByteArray quotedField(CsvScanner& in, const std::string& fileName) {
    const int line = in.line();
    const int column = in.column();
    in.take();
    QByteArray text;
    while (true) {
        if (in.atEnd()) throw ListError{at(fileName, line, column) + ": the quote is never closed"};
        const char c = in.take();
        if (c != '"') {
            text += c;
        } else if (in.peek() == '"') {
            text += in.take();
        } else {
            return text;
        }
    }
}

// One record; a field that breaks the quoting rules makes the record bad, and the rest of
// its line is skipped.
CsvRecord record(CsvScanner& in, const std::string& fileName) {
    // Trailing commas yield empty fields: `a,"b""c",` gives three fields, a, b"c and an empty one.
    CsvRecord result{in.line(), {}, {}};
    while (true) {
        CsvField field{{}, in.column()};
        if (in.peek() == '"') {
            const QByteArray text = quotedField(in, fileName);
            if (!in.atRecordEnd() && in.peek() != ',') {
                result.problem = at(fileName, in.line(), in.column()) +
                                 ": a quoted field must end at a comma or the line's end";
                // Only the rest of the current line is skipped; the next record starts on the
                // following line.
                in.skipRecord();
                return result;
            }
            field.text = QString::fromUtf8(text);
        } else {
            const qsizetype start = in.position();
            while (!in.atRecordEnd() && in.peek() != ',') {
                if (in.peek() == '"') {
                    result.problem =
                        at(fileName, in.line(), in.column()) + ": a quote inside an unquoted field";
                    in.skipRecord();
                    return result;
                }
                in.take();
            }
            field.text = QString::fromUtf8(in.since(start));
        }
        result.fields.push_back(field);
        if (in.atRecordEnd()) break;
        in.take();  // the comma
    }
    in.takeRecordEnd();
    return result;
}

// An empty line reads as one empty field, so it is skipped. A line holding only "" also counts as
// blank.
bool blank(const CsvRecord& record) {
    return record.problem.empty() && record.fields.size() == 1 && record.fields[0].text.isEmpty();
}

// Any problem here throws, so the list ends before any row is read.
std::vector<std::string> header(CsvScanner& in, const std::string& fileName) {
    const CsvRecord names = record(in, fileName);
    if (!names.problem.empty()) throw ListError{names.problem};
    std::vector<std::string> columns;
    for (const CsvField& field : names.fields) {
        const std::string name = field.text.toStdString();
        const std::string where = at(fileName, names.line, field.column);
        if (name.empty()) throw ListError{where + ": a column without a name"};
        for (const std::string& seen : columns) {
            if (seen == name) throw ListError{twiceNamed(where, name)};
        }
        columns.push_back(name);
    }
    return columns;
}

BatchRow csvRow(const CsvRecord& record, const std::vector<std::string>& columns,
                const std::string& fileName) {
    BatchRow row{record.line, {}, record.problem};
    if (!row.problem.empty()) return row;
    // A row with too many or too few fields is kept as a problem row, reported at its first
    // column.
    if (record.fields.size() != columns.size()) {
        row.problem = at(fileName, record.line, 1) + ": " + count(record.fields.size(), "field") +
                      " where the header has " + std::to_string(columns.size());
        return row;
    }
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const CsvField& field = record.fields[i];
        // An empty cell leaves its field unset, except in the "name" column, where the empty value
        // is kept.
        if (field.text.isEmpty() && columns[i] != "name") continue;
        row.cells.push_back({columns[i], QJsonValue(field.text), field.column});
    }
    return row;
}

// Line and column (from 1, in characters) of a byte offset within one line.
int columnOf(const QByteArray& line, qsizetype offset) {
    // Counts the characters of the prefix: offset 3 in "é,x" spans two characters, giving column
    // 3.
    return static_cast<int>(QString::fromUtf8(line.left(offset)).size()) + 1;
}

BatchRow jsonRow(const QByteArray& line, int lineNumber, const std::string& fileName) {
    BatchRow row{lineNumber, {}, {}};
    QJsonParseError error;
    // Qt's parser is checked first, then `findStrictJsonProblem`. The first problem found is
    // placed by its byte offset within the line.
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError) {
        row.problem = at(fileName, lineNumber, columnOf(line, error.offset)) +
                      ": malformed JSON: " + error.errorString().toStdString();
    } else if (const auto strict = findStrictJsonProblem(line)) {
        row.problem = at(fileName, lineNumber, columnOf(line, strict->offset)) +
                      ": malformed JSON: " + strict->what;
    } else if (!document.isObject()) {
        row.problem = at(fileName, lineNumber, 1) + ": expected an object";
    } else {
        const QJsonObject object = document.object();
        // JSON cells have no column of their own, so each is placed at column 1.
        for (auto it = object.begin(); it != object.end(); ++it) {
            row.cells.push_back({it.key().toStdString(), it.value(), 1});
        }
    }
    return row;
}

// Line and column (from 1, in characters) of a byte offset in the whole text.
std::string positionOf(QByteArrayView text, qsizetype offset, const std::string& fileName) {
    // Scans only the prefix, reusing the CSV scanner's line and column counting.
    CsvScanner scanner(text.first(offset));
    while (!scanner.atEnd()) scanner.take();
    return at(fileName, scanner.line(), scanner.column());
}

bool isBlank(QByteArrayView text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

// The end of the line starting at `from`: the first LF or CR, or the end of the text.
qsizetype lineEnd(QByteArrayView text, qsizetype from) {
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') return i;
    }
    return text.size();
}

}  // namespace

// Where the reader stands: the whole text, the columns once the header is read, and the
// position of the next row.
struct BatchListReader::State {
    // A view into the bytes passed to the constructor; they must outlive the reader.
    std::string fileName;
    QByteArrayView text;  // without a byte order mark
    std::unique_ptr<CsvScanner> csv;
    std::vector<std::string> columns;
    qsizetype jsonPosition = 0;
    // Lines read so far, blank ones included, so row numbers match the file's lines.
    int jsonLine = 0;
    // Once set, `next` yields nothing more.
    std::optional<std::string> error;
};

BatchListReader::BatchListReader(const QByteArray& bytes, const std::string& fileName)
    : state_(std::make_unique<State>()) {
    State& state = *state_;
    state.fileName = fileName;
    const QByteArrayView all(bytes);
    const std::string_view view(all.data(), static_cast<std::size_t>(all.size()));
    // The encoding is checked on the whole input, byte order mark included.
    if (const auto bad = firstNonUtf8Byte(view)) {
        state.error = positionOf(all, static_cast<qsizetype>(*bad), fileName) + ": not UTF-8 text";
        return;
    }
    state.text = all.startsWith("\xEF\xBB\xBF") ? all.sliced(3) : all;
    if (isBlank(state.text)) {
        state.error = fileName + ": empty; the first line names the columns";
    } else if (!state.text.trimmed().startsWith('{')) {
        state.csv = std::make_unique<CsvScanner>(state.text);
        readCsvHeader();
    }
}

BatchListReader::~BatchListReader() = default;

const std::optional<std::string>& BatchListReader::error() const {
    return state_->error;
}

bool BatchListReader::fromText() const {
    return state_->csv != nullptr;
}

void BatchListReader::readCsvHeader() {
    try {
        state_->columns = header(*state_->csv, state_->fileName);
    } catch (const ListError& error) {
        state_->error = error.message;
    }
}

std::optional<BatchRow> BatchListReader::nextCsvRow() {
    State& state = *state_;
    try {
        // Blank records are passed over; an unclosed quote is caught here and ends the list with
        // its message.
        while (!state.csv->atEnd()) {
            const CsvRecord next = record(*state.csv, state.fileName);
            if (!blank(next)) return csvRow(next, state.columns, state.fileName);
        }
    } catch (const ListError& error) {
        state.error = error.message;
    }
    return std::nullopt;
}

std::optional<BatchRow> BatchListReader::nextJsonRow() {
    State& state = *state_;
    while (state.jsonPosition < state.text.size()) {
        const qsizetype end = lineEnd(state.text, state.jsonPosition);
        const QByteArrayView line = state.text.sliced(state.jsonPosition, end - state.jsonPosition);
        // CR LF is taken as one line end; a lone CR or LF as one. For "{}\r\n{}", the first line
        // ends at 2 and the next starts at 4.
        const bool crlf = end + 1 < state.text.size() && state.text.sliced(end, 2) == "\r\n";
        state.jsonPosition = end + (crlf ? 2 : 1);
        ++state.jsonLine;
        if (!isBlank(line)) return jsonRow(line.toByteArray(), state.jsonLine, state.fileName);
    }
    return std::nullopt;
}

std::optional<BatchRow> BatchListReader::next() {
    // After any error, including one from the constructor, no further row is given.
    if (state_->error) return std::nullopt;
    return fromText() ? nextCsvRow() : nextJsonRow();
}

BatchList parseBatchList(const QByteArray& bytes, const std::string& fileName) {
    BatchListReader reader(bytes, fileName);
    BatchList list;
    list.fromText = reader.fromText();
    while (auto row = reader.next()) list.rows.push_back(std::move(*row));
    // On error, every row read so far is dropped and only the format and the message are returned.
    if (reader.error()) return {{}, list.fromText, reader.error()};
    return list;
}

}  // namespace brontel
