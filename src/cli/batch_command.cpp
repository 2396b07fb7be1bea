#include "cli/batch_command.h"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <cstring>
#include <vector>

#include "cli/batch_drawing.h"
#include "cli/batch_list.h"
#include "cli/check_report.h"
#include "cli/image_files.h"
#include "cli/name_digests.h"
#include "cli/render_command.h"
#include "cli/row_designs.h"
#include "cli/row_name.h"
#include "cli/terminal_text.h"
#include "design/design_format.h"
#include "design/design_reader.h"
#include "files/folder_lock.h"
#include "files/leftovers.h"
#include "files/untrusted_file.h"

namespace brontel {
namespace {

// A list holds text for many rows; anything larger is refused before it is parsed.
constexpr std::size_t kListFileLimit = std::size_t{64} << 20;
// Names given twice are shown up to this many; the rest are counted.
constexpr std::size_t kShownRepeats = 10;

const BatchCell* cellNamed(const BatchRow& row, const char* field) {
    for (const BatchCell& cell : row.cells) {
        if (cell.field == field) return &cell;
    }
    return nullptr;
}

QString textOf(const BatchCell* cell, std::string& problem, const char* field) {
    if (!cell) return {};
    if (!cell->value.isString()) problem = std::string("\"") + field + "\" must be text";
    return cell->value.toString();
}

// Why a row's cell cannot be used, whatever its field: a design's own picture table has no
// place in a row, whose pictures are files. (Every text is valid Unicode by now: the list
// reader refuses a lone surrogate escape and bytes that are not UTF-8.)
std::string cellProblem(const BatchCell& cell) {
    const std::string field = "field \"" + cell.field + "\": ";
    if (cell.field == "pictures")
        return field + "unknown field; a row names its pictures as files, in \"<state>.picture\"";
    return {};
}

// Why the row cannot be drawn, as its message says it after the row's source; empty when it
// can. `name` and `design` are the row's "name" and "design" texts.
std::string rowProblem(const BatchRow& row, QString& name, QString& design) {
    if (!row.problem.empty()) return row.problem;
    std::string problem;
    for (const BatchCell& cell : row.cells) {
        if (problem.empty()) problem = cellProblem(cell);
    }
    const BatchCell* nameCell = cellNamed(row, "name");
    name = textOf(nameCell, problem, "name");
    design = textOf(cellNamed(row, "design"), problem, "design");
    if (problem.empty()) problem = nameCell ? rowNameProblem(name) : "no \"name\"";
    return problem;
}

RowJob jobOf(const BatchRow& row, const std::string& listName, const QDir& listFolder) {
    RowJob job{.line = row.line, .source = listName + ":" + std::to_string(row.line)};
    QString design;
    if (const std::string problem = rowProblem(row, job.name, design); !problem.empty()) {
        job.problem = row.problem.empty() ? job.source + ": " + problem : problem;
        return job;
    }
    if (!design.isEmpty()) job.design = QDir::cleanPath(listFolder.filePath(design));
    for (const BatchCell& cell : row.cells) {
        if (cell.field != "name" && cell.field != "design") job.cells.push_back(cell);
    }
    return job;
}

// At most how many rows a list of these bytes can have: one per line.
std::size_t mostRows(const QByteArray& list) {
    std::size_t lines = 1;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list[i] == '\n' || (list[i] == '\r' && (i + 1 == list.size() || list[i + 1] != '\n')))
            ++lines;
    }
    return lines;
}

// What the first reading of a list learns before anything is drawn: how many rows it has and
// which names are given twice, holding 12 bytes a row.
struct ListSurvey {
    std::size_t rows = 0;
    std::vector<NameDigest> repeated;
};

ListSurvey survey(BatchListReader& reader, const QByteArray& list) {
    ListSurvey result;
    NameDigests names(mostRows(list));
    QString name, design;
    while (const auto row = reader.next()) {
        ++result.rows;
        if (rowProblem(*row, name, design).empty()) names.add(rowFolderName(name));
    }
    result.repeated = std::move(names).repeated();
    return result;
}

// Reads the list again to name the rows that give a name given before: the first few in
// full, and how many more there are.
std::vector<std::string> repeatedNames(BatchListReader& reader, const std::string& listName,
                                       const std::vector<NameDigest>& repeated) {
    std::vector<int> firstLines(repeated.size(), 0);
    std::vector<std::string> messages;
    std::size_t more = 0;
    QString name, design;
    while (const auto row = reader.next()) {
        if (!rowProblem(*row, name, design).empty()) continue;
        const NameDigest digest = nameDigest(rowFolderName(name));
        const auto found = std::lower_bound(repeated.begin(), repeated.end(), digest);
        if (found == repeated.end() || *found != digest) continue;
        int& first = firstLines[static_cast<std::size_t>(found - repeated.begin())];
        if (first == 0) {
            first = row->line;
        } else if (messages.size() < kShownRepeats) {
            std::string message = "the name \"" + name.toStdString() + "\" is given by ";
            message += listName + ":" + std::to_string(first);
            message += " and " + listName + ":" + std::to_string(row->line);
            messages.push_back(std::move(message));
        } else {
            ++more;
        }
    }
    if (more > 0)
        messages.push_back("and " + std::to_string(more) + " more rows give a name given before");
    return messages;
}

// The design a row naming none starts from; nothing, with the reason on `err`, when it cannot
// be read.
std::optional<Design> baseDesignOf(const QString& path, std::ostream& err) {
    if (path.isEmpty()) return initialDesign();
    const DesignReading reading = readDesign(path);
    for (const std::string& warning : reading.warnings)
        err << "brontel-render: warning: " << terminalText(warning) << "\n";
    if (!reading.design) err << "brontel-render: " << terminalText(reading.error) << "\n";
    return reading.design;
}

// The list's bytes, held once for both readings.
std::optional<InputReading> readList(const QString& path, std::ostream& err) {
    InputReading reading = readUntrustedFile(QFile::encodeName(path).toStdString(), kListFileLimit);
    if (!reading.ok()) {
        err << "brontel-render: " << terminalText(path.toStdString()) << ": "
            << (reading.failure == InputFailure::TooLarge
                    ? "larger than " + mebibytesText(kListFileLimit)
                    : reading.reason)
            << "\n";
        return std::nullopt;
    }
    return reading;
}

// The designs given on the command line as a list of their own: a row each, naming the
// folder after the file.
QByteArray designList(const QStringList& designs) {
    QByteArray list;
    for (const QString& design : designs) {
        const QJsonObject row{{"name", QFileInfo(design).completeBaseName()},
                              {"design", QDir().absoluteFilePath(design)}};
        list += QJsonDocument(row).toJson(QJsonDocument::Compact) + "\n";
    }
    return list;
}

// Every row allocates and frees images of the same few sizes. By default the allocator hands
// freed memory back to the system at once and faults it in again for the next row, which
// costs more than drawing; keeping it lets rows reuse it, and the peak stays that of one row
// per thread.
void keepFreedMemoryForReuse() {
    constexpr int kKeep = 64 << 20;
    ::mallopt(M_TRIM_THRESHOLD, kKeep);
    ::mallopt(M_MMAP_THRESHOLD, kKeep);
}

// The output folder, open for the rows to make their folders in.
struct OpenFolder {
    explicit OpenFolder(const QString& path)
        : fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
          error(fd < 0 ? errno : 0) {}
    ~OpenFolder() {
        if (fd >= 0) ::close(fd);
    }
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;

    int fd;
    int error;
};

// The checks of a batch's rows, taken as the drawing threads meet each row's design and
// written in row order once the batch is done.
class RowChecks {
public:
    explicit RowChecks(std::size_t rows) : checks_(rows) {}

    // Called from the drawing threads, each with its own row. Each thread keeps its own
    // checker: rows that differ only in their captions draw only the captions again.
    void take(std::size_t index, const RowJob& job, const Design& design) {
        thread_local DesignChecker checker;
        checks_[index] = CheckedButton{job.name, checker.check(design)};
    }

    // Writes 检查.csv into the folder; the exit status of the checks, or the failure to write.
    int write(const QString& folder, std::ostream& err) const {
        std::vector<CheckedButton> drawn;
        for (const auto& check : checks_) {
            if (check) drawn.push_back(*check);
        }
        const std::string text = checkCsv(drawn);
        const ExportFile file{QString::fromUtf8(kCheckCsvName), Bytes(text.begin(), text.end())};
        if (auto problem = replaceImageFiles(folder, {file})) {
            err << "brontel-render: " << problem->message << "\n";
            return kExitFailed;
        }
        const bool pass = std::all_of(drawn.begin(), drawn.end(), [](const CheckedButton& button) {
            return button.check.passes();
        });
        return pass ? kExitDone : kExitFailed;
    }

private:
    std::vector<std::optional<CheckedButton>> checks_;
};

// Clears what killed runs left in the output folder itself (rows' new folders, sets of a
// single run) under its lock; the problem when the lock cannot be had.
std::optional<std::string> clearOutputFolder(const OpenFolder& output, const QString& path,
                                             const LockWait& wait) {
    const FolderLock lock(output.fd, wait, QFile::encodeName(path).toStdString());
    if (!lock.held()) return imageFilesProblem(*lock.failure(), path).message;
    clearLeftovers(output.fd, {});
    return std::nullopt;
}

// The rows a list yields, once it is known to be usable: nothing, with the reason on `err`,
// when it cannot be read, gives no row or gives a name twice.
std::optional<std::size_t> checkedRowCount(const QByteArray& list, const std::string& listName,
                                           std::ostream& err) {
    BatchListReader firstReading(list, listName);
    const ListSurvey found = survey(firstReading, list);
    if (firstReading.error()) {
        err << "brontel-render: " << terminalText(*firstReading.error()) << "\n";
        return std::nullopt;
    }
    if (found.rows == 0) {
        err << "brontel-render: " << terminalText(listName) << ": no rows; "
            << (firstReading.fromText() ? "after the line naming the columns, each line is a button"
                                        : "each line is a button, as a JSON object")
            << "\n";
        return std::nullopt;
    }
    if (found.repeated.empty()) return found.rows;
    BatchListReader again(list, listName);
    for (const std::string& message : repeatedNames(again, listName, found.repeated))
        err << "brontel-render: " << terminalText(message) << "\n";
    return std::nullopt;
}

}  // namespace

int runBatch(const BatchRequest& request, std::ostream& err,
             const std::function<void()>& startDrawing) {
    const bool fromList = !request.listPath.isEmpty();
    std::optional<InputReading> listFile;
    QByteArray list;
    if (fromList) {
        listFile = readList(request.listPath, err);
        if (!listFile) return kExitBadInput;
        list = QByteArray::fromRawData(reinterpret_cast<const char*>(listFile->bytes.data()),
                                       static_cast<qsizetype>(listFile->bytes.size()));
    } else {
        list = designList(request.designs);
    }
    const std::string listName = fromList ? request.listPath.toStdString() : "arguments";
    const QDir listFolder = fromList ? QFileInfo(request.listPath).absoluteDir() : QDir();
    const auto rows = checkedRowCount(list, listName, err);
    if (!rows) return kExitBadInput;
    auto base = baseDesignOf(request.baseDesign, err);
    if (!base) return kExitBadInput;
    RowDesigns designs(std::move(*base));
    if (!QDir().mkpath(request.outputFolder)) {
        err << "brontel-render: cannot create the output folder \""
            << terminalText(request.outputFolder.toStdString()) << "\"\n";
        return kExitBadInput;
    }
    const OpenFolder output(request.outputFolder);
    if (output.fd < 0) {
        err << "brontel-render: cannot open the output folder \""
            << terminalText(request.outputFolder.toStdString())
            << "\": " << std::strerror(output.error) << "\n";
        return kExitBadInput;
    }
    if (auto problem = clearOutputFolder(output, request.outputFolder, request.lockWait)) {
        err << "brontel-render: " << terminalText(*problem) << "\n";
        return kExitBadInput;
    }
    startDrawing();
    keepFreedMemoryForReuse();
    PictureFiles pictureFiles;
    BatchListReader reader(list, listName);
    RowChecks checks(*rows);
    const auto checkRow = [&checks](std::size_t index, const RowJob& job, const Design& design) {
        checks.take(index, job, design);
    };
    const RowSettings settings{.designs = &designs,
                               .fromText = reader.fromText(),
                               .listFolder = listFolder.absolutePath(),
                               .outputFolder = request.outputFolder,
                               .outputFolderFd = output.fd,
                               .options = request.options,
                               .jobs = request.jobs,
                               .showProgress = request.showProgress,
                               .pictureFiles = &pictureFiles,
                               .lockWait = request.lockWait,
                               .designReady = request.check ? RowDesignHook(checkRow) : nullptr};
    const int status = drawRows(
        settings, *rows,
        [&]() -> std::optional<RowJob> {
            const auto row = reader.next();
            if (!row) return std::nullopt;
            return jobOf(*row, listName, listFolder);
        },
        err);
    if (!request.check) return status;
    return std::max(status, checks.write(request.outputFolder, err));
}

}  // namespace brontel
