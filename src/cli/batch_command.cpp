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
#include <map>
#include <set>
#include <vector>

#include "cli/batch_drawing.h"
#include "cli/batch_list.h"
#include "cli/check_report.h"
#include "cli/image_files.h"
#include "cli/render_command.h"
#include "design/design_reader.h"
#include "files/untrusted_file.h"

namespace brontel {
namespace {

// A list holds text for many rows; anything larger is refused before it is parsed.
constexpr std::size_t kListFileLimit = std::size_t{64} << 20;

const BatchCell* cellNamed(const BatchRow& row, const char* field) {
    for (const BatchCell& cell : row.cells) {
        if (cell.field == field) return &cell;
    }
    return nullptr;
}

// Why `name` cannot name a folder inside the output folder; empty when it can.
std::string nameProblem(const QString& name) {
    if (name.isEmpty()) return "the name is empty";
    if (name == "." || name == "..")
        return "the name \"" + name.toStdString() + "\" is not a plain file name";
    if (name.contains('/') || name.contains(QChar(0))) {
        return "the name \"" + name.toStdString() +
               "\" holds a slash or NUL; it must be a plain file name";
    }
    if (QFile::encodeName(name).size() > 255) return "the name is longer than 255 bytes";
    return {};
}

QString textOf(const BatchCell* cell, std::string& problem, const char* field) {
    if (!cell) return {};
    if (!cell->value.isString()) problem = std::string("\"") + field + "\" must be text";
    return cell->value.toString();
}

RowJob jobOf(const BatchRow& row, const std::string& listName, const QDir& listFolder) {
    RowJob job{.line = row.line,
               .source = listName + ":" + std::to_string(row.line),
               .problem = row.problem};
    if (!job.problem.empty()) return job;
    std::string problem;
    const BatchCell* name = cellNamed(row, "name");
    job.name = textOf(name, problem, "name");
    const QString design = textOf(cellNamed(row, "design"), problem, "design");
    if (!design.isEmpty()) job.design = QDir::cleanPath(listFolder.filePath(design));
    if (problem.empty()) problem = name ? nameProblem(job.name) : "no \"name\"";
    if (!problem.empty()) {
        job.problem = job.source + ": " + problem;
        return job;
    }
    for (const BatchCell& cell : row.cells) {
        if (cell.field != "name" && cell.field != "design") job.cells.push_back(cell);
    }
    return job;
}

// What the first reading of a list learns before anything is drawn: how many rows it has,
// the names given twice, and the design files rows start from.
struct ListSurvey {
    std::size_t rows = 0;
    std::vector<std::string> duplicates;
    std::set<QString> designs;
};

ListSurvey survey(BatchListReader& reader, const std::string& listName, const QDir& listFolder) {
    ListSurvey result;
    std::map<QString, std::string> firstSources;  // names only: a long list stays small here
    while (const auto row = reader.next()) {
        ++result.rows;
        const RowJob job = jobOf(*row, listName, listFolder);
        if (!job.problem.empty()) continue;
        result.designs.insert(job.design);
        const auto [it, added] = firstSources.emplace(job.name, job.source);
        if (added) continue;
        result.duplicates.push_back("the name \"" + job.name.toStdString() + "\" is given by " +
                                    it->second + " and " + job.source);
    }
    return result;
}

// The designs rows start from, each read once.
class BaseDesigns {
public:
    // False, with the reason on `err`, when the base design cannot be read. A design file
    // named by rows that cannot be read is told on `err` too, and fails only those rows.
    bool load(const QString& base, const std::set<QString>& paths, std::ostream& err) {
        if (!loadOne(base, err)) return false;
        for (const QString& path : paths) {
            if (!designs_.contains(path)) loadOne(path, err);
        }
        return true;
    }
    const std::map<QString, Design>& all() const { return designs_; }

private:
    bool loadOne(const QString& path, std::ostream& err) {
        if (path.isEmpty()) {
            designs_.emplace(path, initialDesign());
            return true;
        }
        const DesignReading reading = readDesign(path);
        for (const std::string& warning : reading.warnings) {
            err << "brontel-render: warning: " << warning << "\n";
        }
        if (!reading.design) {
            err << "brontel-render: " << reading.error << "\n";
            return false;
        }
        designs_.emplace(path, *reading.design);
        return true;
    }
    std::map<QString, Design> designs_;
};

std::optional<QByteArray> readList(const QString& path, std::ostream& err) {
    const InputReading reading =
        readUntrustedFile(QFile::encodeName(path).toStdString(), kListFileLimit);
    if (!reading.ok()) {
        err << "brontel-render: " << path.toStdString() << ": "
            << (reading.failure == InputFailure::TooLarge ? "larger than 64 MiB" : reading.reason)
            << "\n";
        return std::nullopt;
    }
    return QByteArray(reinterpret_cast<const char*>(reading.bytes.data()),
                      static_cast<qsizetype>(reading.bytes.size()));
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

}  // namespace

int runBatch(const BatchRequest& request, std::ostream& err,
             const std::function<void()>& startDrawing) {
    const bool fromList = !request.listPath.isEmpty();
    const std::optional<QByteArray> list =
        fromList ? readList(request.listPath, err) : designList(request.designs);
    if (!list) return kExitBadInput;
    const std::string listName = fromList ? request.listPath.toStdString() : "arguments";
    const QDir listFolder = fromList ? QFileInfo(request.listPath).absoluteDir() : QDir();
    BatchListReader firstReading(*list, listName);
    const ListSurvey found = survey(firstReading, listName, listFolder);
    if (firstReading.error()) {
        err << "brontel-render: " << *firstReading.error() << "\n";
        return kExitBadInput;
    }
    for (const std::string& message : found.duplicates)
        err << "brontel-render: " << message << "\n";
    if (!found.duplicates.empty()) return kExitBadInput;
    BaseDesigns designs;
    if (!designs.load(request.baseDesign, found.designs, err)) return kExitBadInput;
    if (!QDir().mkpath(request.outputFolder)) {
        err << "brontel-render: cannot create the output folder \""
            << request.outputFolder.toStdString() << "\"\n";
        return kExitBadInput;
    }
    const OpenFolder output(request.outputFolder);
    if (output.fd < 0) {
        err << "brontel-render: cannot open the output folder \""
            << request.outputFolder.toStdString() << "\": " << std::strerror(output.error) << "\n";
        return kExitBadInput;
    }
    startDrawing();
    keepFreedMemoryForReuse();
    PictureFiles pictureFiles;
    BatchListReader reader(*list, listName);
    RowChecks checks(found.rows);
    const auto checkRow = [&checks](std::size_t index, const RowJob& job, const Design& design) {
        checks.take(index, job, design);
    };
    const RowSettings settings{.designs = &designs.all(),
                               .baseDesign = request.baseDesign,
                               .fromText = reader.fromText(),
                               .listFolder = listFolder.absolutePath(),
                               .outputFolder = request.outputFolder,
                               .outputFolderFd = output.fd,
                               .options = request.options,
                               .jobs = request.jobs,
                               .showProgress = request.showProgress,
                               .pictureFiles = &pictureFiles,
                               .designReady = request.check ? RowDesignHook(checkRow) : nullptr};
    const int status = drawRows(
        settings, found.rows,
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
