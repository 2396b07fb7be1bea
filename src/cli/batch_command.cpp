#include "cli/batch_command.h"

#include <malloc.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <map>
#include <vector>

#include "cli/batch_drawing.h"
#include "cli/batch_list.h"
#include "cli/render_command.h"
#include "design/design_reader.h"
#include "input/untrusted_file.h"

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
        return "the name \"" + name.toStdString() + "\" is not a folder's own";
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
    RowJob job{row.line, listName + ":" + std::to_string(row.line), {}, {}, {}, row.problem};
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

// Names given to more than one row, each with the lines that give it.
std::vector<std::string> duplicateNames(const std::vector<RowJob>& jobs) {
    std::map<QString, std::vector<std::string>> sources;
    for (const RowJob& job : jobs) {
        if (job.problem.empty()) sources[job.name].push_back(job.source);
    }
    std::vector<std::string> messages;
    for (const auto& [name, where] : sources) {
        if (where.size() < 2) continue;
        std::string message = "the name \"" + name.toStdString() + "\" is given by";
        for (const std::string& source : where) message += " " + source;
        messages.push_back(message);
    }
    return messages;
}

// The designs rows start from, each read once.
class BaseDesigns {
public:
    // False, with the reason on `err`, when a design named by a usable row cannot be read.
    bool load(const QString& base, const std::vector<RowJob>& jobs, std::ostream& err) {
        bool ok = loadOne(base, err);
        for (const RowJob& job : jobs) {
            if (job.problem.empty() && !designs_.contains(job.design))
                ok = loadOne(job.design, err) && ok;
        }
        return ok;
    }
    const std::map<QString, Design>& all() const { return designs_; }

private:
    bool loadOne(const QString& path, std::ostream& err) {
        if (path.isEmpty()) return designs_.emplace(path, initialDesign()).second || true;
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

std::optional<BatchList> readList(const QString& path, std::ostream& err) {
    const std::string name = path.toStdString();
    const InputReading reading =
        readUntrustedFile(QFile::encodeName(path).toStdString(), kListFileLimit);
    if (!reading.ok()) {
        err << "brontel-render: " << name << ": "
            << (reading.failure == InputFailure::TooLarge ? "larger than 64 MiB" : reading.reason)
            << "\n";
        return std::nullopt;
    }
    BatchList list = parseBatchList(QByteArray(reinterpret_cast<const char*>(reading.bytes.data()),
                                               static_cast<qsizetype>(reading.bytes.size())),
                                    name);
    if (list.error) {
        err << "brontel-render: " << *list.error << "\n";
        return std::nullopt;
    }
    return list;
}

// The designs given on the command line, as rows naming each its own folder.
BatchList designRows(const QStringList& designs) {
    BatchList list;
    int line = 0;
    for (const QString& design : designs) {
        const QString name = QFileInfo(design).completeBaseName();
        list.rows.push_back(
            {++line, {{"name", name, 1}, {"design", QDir().absoluteFilePath(design), 1}}, {}});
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

}  // namespace

int runBatch(const BatchRequest& request, std::ostream& err,
             const std::function<void()>& startDrawing) {
    const bool fromList = !request.listPath.isEmpty();
    const std::optional<BatchList> list =
        fromList ? readList(request.listPath, err) : designRows(request.designs);
    if (!list) return kExitBadInput;
    const std::string listName = fromList ? request.listPath.toStdString() : "arguments";
    const QDir listFolder = fromList ? QFileInfo(request.listPath).absoluteDir() : QDir();
    std::vector<RowJob> jobs;
    for (const BatchRow& row : list->rows) jobs.push_back(jobOf(row, listName, listFolder));
    const std::vector<std::string> duplicates = duplicateNames(jobs);
    for (const std::string& message : duplicates) err << "brontel-render: " << message << "\n";
    if (!duplicates.empty()) return kExitBadInput;
    BaseDesigns designs;
    if (!designs.load(request.baseDesign, jobs, err)) return kExitBadInput;
    if (!QDir().mkpath(request.outputFolder)) {
        err << "brontel-render: cannot create the output folder \""
            << request.outputFolder.toStdString() << "\"\n";
        return kExitBadInput;
    }
    startDrawing();
    keepFreedMemoryForReuse();
    PictureFiles pictureFiles;
    SharedPictures pictures;
    const RowSettings settings{
        &designs.all(),       request.baseDesign, list->fromText, listFolder.absolutePath(),
        request.outputFolder, request.options,    request.jobs,   request.showProgress,
        &pictureFiles,        &pictures};
    return drawRows(settings, jobs, err);
}

}  // namespace brontel
