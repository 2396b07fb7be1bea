#include "cli/batch_list.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringDecoder>
#include <QStringList>
#include <memory>

#include "design/strict_json.h"

namespace brontel {
namespace {

std::string at(const std::string& fileName, int line, int column) {
    return fileName + ":" + std::to_string(line) + ":" + std::to_string(column);
}

std::string twiceNamed(const std::string& where, const std::string& column) {
    return where + ": column \"" + column + "\" named twice";
}

// Walks CSV text character by character, keeping the line and column for messages.
class CsvScanner {
public:
    explicit CsvScanner(const QString& text) : text_(text) {}

    bool atEnd() const { return pos_ >= text_.size(); }
    QChar peek() const { return atEnd() ? QChar() : text_[pos_]; }
    int line() const { return line_; }
    int column() const { return column_; }

    QChar take() {
        const QChar c = text_[pos_++];
        if (c == '\n') {
            ++line_;
            column_ = 1;
        } else if (!c.isLowSurrogate()) {
            ++column_;
        }
        return c;
    }
    bool atRecordEnd() const {
        return atEnd() || peek() == '\n' ||
               (peek() == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n');
    }
    void takeRecordEnd() {
        if (peek() == '\r') take();
        if (peek() == '\n') take();
    }
    void skipRecord() {
        while (!atEnd() && peek() != '\n') take();
        if (!atEnd()) take();
    }

private:
    const QString& text_;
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
QString quotedField(CsvScanner& in, const std::string& fileName) {
    const int line = in.line();
    const int column = in.column();
    in.take();
    QString text;
    while (true) {
        if (in.atEnd()) throw ListError{at(fileName, line, column) + ": the quote is never closed"};
        const QChar c = in.take();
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
    CsvRecord result{in.line(), {}, {}};
    while (true) {
        CsvField field{{}, in.column()};
        if (in.peek() == '"') {
            field.text = quotedField(in, fileName);
            if (!in.atRecordEnd() && in.peek() != ',') {
                result.problem = at(fileName, in.line(), in.column()) +
                                 ": a quoted field must end at a comma or the line's end";
                in.skipRecord();
                return result;
            }
        } else {
            while (!in.atRecordEnd() && in.peek() != ',') {
                if (in.peek() == '"') {
                    result.problem =
                        at(fileName, in.line(), in.column()) + ": a quote inside an unquoted field";
                    in.skipRecord();
                    return result;
                }
                field.text += in.take();
            }
        }
        result.fields.push_back(field);
        if (in.atRecordEnd()) break;
        in.take();  // the comma
    }
    in.takeRecordEnd();
    return result;
}

bool blank(const CsvRecord& record) {
    return record.problem.empty() && record.fields.size() == 1 && record.fields[0].text.isEmpty();
}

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
    if (record.fields.size() != columns.size()) {
        row.problem = at(fileName, record.line, 1) + ": " + std::to_string(record.fields.size()) +
                      " fields where the header has " + std::to_string(columns.size());
        return row;
    }
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const CsvField& field = record.fields[i];
        if (field.text.isEmpty() && columns[i] != "name") continue;
        row.cells.push_back({columns[i], QJsonValue(field.text), field.column});
    }
    return row;
}

// Line and column (from 1, in characters) of a byte offset within one line.
int columnOf(const QByteArray& line, qsizetype offset) {
    return static_cast<int>(QString::fromUtf8(line.left(offset)).size()) + 1;
}

BatchRow jsonRow(const QByteArray& line, int lineNumber, const std::string& fileName) {
    BatchRow row{lineNumber, {}, {}};
    QJsonParseError error;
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
        for (auto it = object.begin(); it != object.end(); ++it) {
            row.cells.push_back({it.key().toStdString(), it.value(), 1});
        }
    }
    return row;
}

std::optional<QString> utf8Text(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

}  // namespace

// Where the reader stands: the whole text, the columns once the header is read, and the
// position of the next row.
struct BatchListReader::State {
    std::string fileName;
    QByteArray bytes;  // JSON Lines, without a byte order mark
    QString text;      // CSV
    std::unique_ptr<CsvScanner> csv;
    std::vector<std::string> columns;
    qsizetype jsonPosition = 0;
    int jsonLine = 0;
    std::optional<std::string> error;
};

BatchListReader::BatchListReader(const QByteArray& bytes, const std::string& fileName)
    : state_(std::make_unique<State>()) {
    State& state = *state_;
    state.fileName = fileName;
    std::optional<QString> text = utf8Text(bytes);
    if (!text) {
        state.error = fileName + ": not UTF-8 text";
        return;
    }
    if (text->startsWith(QChar(0xFEFF))) text->remove(0, 1);
    if (text->isEmpty()) {
        state.error = fileName + ": empty; the first line names the columns";
    } else if (text->trimmed().startsWith('{')) {
        state.bytes = bytes.mid(bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0);
    } else {
        state.text = std::move(*text);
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
    while (state.jsonPosition < state.bytes.size()) {
        qsizetype end = state.bytes.indexOf('\n', state.jsonPosition);
        if (end < 0) end = state.bytes.size();
        const QByteArray line = state.bytes.mid(state.jsonPosition, end - state.jsonPosition);
        state.jsonPosition = end + 1;
        ++state.jsonLine;
        if (!line.trimmed().isEmpty()) return jsonRow(line, state.jsonLine, state.fileName);
    }
    return std::nullopt;
}

std::optional<BatchRow> BatchListReader::next() {
    if (state_->error) return std::nullopt;
    return fromText() ? nextCsvRow() : nextJsonRow();
}

BatchList parseBatchList(const QByteArray& bytes, const std::string& fileName) {
    BatchListReader reader(bytes, fileName);
    BatchList list;
    list.fromText = reader.fromText();
    while (auto row = reader.next()) list.rows.push_back(std::move(*row));
    if (reader.error()) return {{}, list.fromText, reader.error()};
    return list;
}

}  // namespace brontel
