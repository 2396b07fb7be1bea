#include "cli/batch_command.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "cli/batch_list.h"
#include "cli/batch_progress.h"
#include "cli/image_files.h"
#include "cli/render_command.h"
#include "cli/state_images.h"
#include "design/design_reader.h"
#include "input/untrusted_file.h"

namespace brontel {
namespace {

// A list holds text for many rows; anything larger is refused before it is parsed.
constexpr std::size_t kListFileLimit = std::size_t{64} << 20;

// One row ready to draw: its folder name, the design it starts from and the fields it sets.
struct RowJob {
    int line = 0;
    std::string source;  // names the row in messages: "list.csv:3"
    QString name;
    QString design;  // the design file it starts from; empty for the base design
    std::vector<BatchCell> cells;
    std::string problem;
};

// What drawing one row gave: messages in order and whether it failed.
struct RowOutcome {
    std::vector<std::string> messages;
    bool failed = false;
};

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
    const Design& of(const QString& path) const { return designs_.at(path); }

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

// A bare "caption" sets the caption of all four states.
std::vector<std::string> fieldNames(const std::string& field) {
    if (field != "caption") return {field};
    std::vector<std::string> names;
    for (const char* state : kStateKeys) names.push_back(std::string(state) + ".caption");
    return names;
}

std::optional<std::string> applyCells(const RowJob& job, bool fromText, const QString& folder,
                                      Design& design, std::vector<std::string>& warnings) {
    for (const BatchCell& cell : job.cells) {
        for (const std::string& name : fieldNames(cell.field)) {
            const DesignFieldValue field{name, cell.value, fromText, job.source, folder, &warnings};
            if (auto problem = setDesignField(design, field)) return problem;
        }
    }
    return std::nullopt;
}

// The files of one row, as a single run of its design writes them.
std::optional<std::string> drawRow(const Design& design, const ExportOptions& options,
                                   const QString& folder, std::vector<std::string>& notes) {
    const ExportFiles made =
        buildExportFiles(options, buttonLookOf(design),
                         [&](const CellRequest& request) { return drawCell(design, request); });
    for (const QString& note : made.notes) notes.push_back("note: " + note.toStdString());
    if (made.problem) return made.problem->toStdString();
    if (!QDir().mkpath(folder)) return "cannot create the folder \"" + folder.toStdString() + "\"";
    if (auto problem = replaceImageFiles(folder, made.files)) return problem->message;
    return std::nullopt;
}

struct BatchContext {
    const BatchRequest& request;
    const BaseDesigns& designs;
    bool fromText;
    QString listFolder;
};

RowOutcome runRow(const BatchContext& ctx, const RowJob& job) {
    RowOutcome outcome;
    if (!job.problem.empty()) {
        outcome.messages.push_back(job.problem + "; row skipped");
        outcome.failed = true;
        return outcome;
    }
    Design design = ctx.designs.of(job.design.isEmpty() ? ctx.request.baseDesign : job.design);
    std::vector<std::string> notes;
    auto problem = applyCells(job, ctx.fromText, ctx.listFolder, design, notes);
    for (std::string& note : notes) note = "warning: " + note;
    if (!problem) {
        const QString folder = QDir(ctx.request.outputFolder).filePath(job.name);
        problem = drawRow(design, ctx.request.options, folder, notes);
    }
    outcome.messages = std::move(notes);
    if (problem) {
        outcome.messages.push_back(*problem + "; row skipped");
        outcome.failed = true;
    }
    return outcome;
}

// Draws the rows on `jobs` threads; messages come out in row order, whatever the threads.
int drawRows(const BatchContext& ctx, const std::vector<RowJob>& rows, std::ostream& err) {
    BatchProgress progress(err, ctx.request.showProgress, rows.size());
    std::vector<std::optional<RowOutcome>> outcomes(rows.size());
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::size_t printed = 0;
    std::size_t failed = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < rows.size(); i = next++) {
            RowOutcome outcome = runRow(ctx, rows[i]);
            const std::lock_guard lock(mutex);
            outcomes[i] = std::move(outcome);
            progress.rowDone();
            for (; printed < rows.size() && outcomes[printed]; ++printed) {
                for (const std::string& text : outcomes[printed]->messages) {
                    progress.message("brontel-render: " + text);
                }
                if (outcomes[printed]->failed) ++failed;
                outcomes[printed].reset();
            }
        }
    };
    std::vector<std::thread> threads;
    for (int i = 1; i < ctx.request.jobs; ++i) threads.emplace_back(work);
    work();
    for (std::thread& thread : threads) thread.join();
    progress.finish();
    err << rows.size() << " 个按钮，" << failed << " 个失败 (" << rows.size() << " buttons, "
        << failed << " failed)\n";
    return failed ? kExitFailed : kExitDone;
}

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
    const BatchContext ctx{request, designs, list->fromText, listFolder.absolutePath()};
    return drawRows(ctx, jobs, err);
}

}  // namespace brontel
