#include "cli/batch_drawing.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "cli/batch_progress.h"
#include "cli/image_files.h"
#include "cli/render_command.h"
#include "design/design_reader.h"
#include "design/state_images.h"
#include "export/file_set_writer.h"

namespace brontel {
namespace {

// Rows a thread writes between two flushes of the file system: enough to spread a flush's
// cost thin, few enough that a failure or a stop leaves little unfinished.
constexpr std::size_t kRowsPerFlush = 128;

// What drawing one row gave: messages in order and whether it failed.
struct RowOutcome {
    std::vector<std::string> messages;
    bool failed = false;

    void fail(const std::string& problem) {
        messages.push_back(problem + "; row skipped");
        failed = true;
    }
};

// A bare "caption" sets the caption of all four states.
std::vector<std::string> fieldNames(const std::string& field) {
    if (field != "caption") return {field};
    std::vector<std::string> names;
    for (const char* state : kStateKeys) names.push_back(std::string(state) + ".caption");
    return names;
}

std::optional<std::string> applyCells(const RowJob& job, const RowSettings& settings,
                                      Design& design, std::vector<std::string>& warnings) {
    for (const BatchCell& cell : job.cells) {
        for (const std::string& name : fieldNames(cell.field)) {
            const DesignFieldValue field{
                name,      cell.value,           settings.fromText, job.source, settings.listFolder,
                &warnings, settings.pictureFiles};
            if (auto problem = setDesignField(design, field)) return problem;
        }
    }
    return std::nullopt;
}

// The row's design: the one it starts from with its fields set.
std::optional<Design> rowDesign(const RowSettings& settings, const RowJob& job,
                                RowOutcome& outcome) {
    const auto start =
        settings.designs->find(job.design.isEmpty() ? settings.baseDesign : job.design);
    if (start == settings.designs->end()) {
        outcome.fail(job.source + ": the design \"" + job.design.toStdString() +
                     "\" cannot be read");
        return std::nullopt;
    }
    Design design = start->second;
    std::vector<std::string> warnings;
    const auto problem = applyCells(job, settings, design, warnings);
    for (const std::string& warning : warnings) outcome.messages.push_back("warning: " + warning);
    if (!problem) return design;
    outcome.fail(*problem);
    return std::nullopt;
}

std::vector<OutputFile> outputFilesOf(const std::vector<ExportFile>& files) {
    std::vector<OutputFile> set;
    set.reserve(files.size());
    for (const ExportFile& file : files) {
        set.push_back({QFile::encodeName(file.name).toStdString(), file.bytes});
    }
    return set;
}

// Each thread's rows since its last flush: their sets staged in one group, their outcomes
// held back until the group has taken its names.
class RowWriter {
public:
    using Publish = std::function<void(std::size_t, RowOutcome)>;
    explicit RowWriter(Publish publish) : publish_(std::move(publish)) {}

    void finished(std::size_t index, RowOutcome outcome) { publish_(index, std::move(outcome)); }

    void write(std::size_t index, RowOutcome outcome, const QString& folder,
               const std::vector<ExportFile>& files) {
        if (auto failure =
                group_.stage(QFile::encodeName(folder).toStdString(), outputFilesOf(files))) {
            outcome.fail(imageFilesProblem(*failure, folder).message);
            return finished(index, std::move(outcome));
        }
        pending_.push_back({index, std::move(outcome), folder});
        if (pending_.size() >= kRowsPerFlush) flush();
    }

    void flush() {
        const auto results = group_.commit();
        for (std::size_t i = 0; i < pending_.size(); ++i) {
            Pending& row = pending_[i];
            if (results[i]) row.outcome.fail(imageFilesProblem(*results[i], row.folder).message);
            publish_(row.index, std::move(row.outcome));
        }
        pending_.clear();
    }

private:
    struct Pending {
        std::size_t index;
        RowOutcome outcome;
        QString folder;
    };
    Publish publish_;
    FileSetGroup group_;
    std::vector<Pending> pending_;
};

void drawRow(const RowSettings& settings, const RowJob& job, std::size_t index, RowWriter& writer) {
    RowOutcome outcome;
    if (!job.problem.empty()) {
        outcome.fail(job.problem);
        return writer.finished(index, std::move(outcome));
    }
    const auto design = rowDesign(settings, job, outcome);
    if (!design) return writer.finished(index, std::move(outcome));
    const ExportFiles made = buildExportFiles(
        exportOptionsFor(*design, settings.options), buttonLookOf(*design),
        [&](const CellRequest& request) { return drawCell(*design, request); },
        ExportThreads::Caller);
    for (const QString& note : made.notes)
        outcome.messages.push_back("note: " + note.toStdString());
    const QString folder = QDir(settings.outputFolder).filePath(job.name);
    if (made.problem) {
        outcome.fail(job.source + ": " + made.problem->toStdString());
    } else if (!QDir().mkpath(folder)) {
        outcome.fail("cannot create the folder \"" + folder.toStdString() + "\"");
    } else {
        return writer.write(index, std::move(outcome), folder, made.files);
    }
    writer.finished(index, std::move(outcome));
}

// Outcomes arrive in any order; messages leave in row order, as soon as every row before
// theirs is done.
class OrderedReport {
public:
    OrderedReport(std::size_t rows, BatchProgress& progress)
        : outcomes_(rows), progress_(progress) {}

    void publish(std::size_t index, RowOutcome outcome) {
        const std::lock_guard lock(mutex_);
        outcomes_[index] = std::move(outcome);
        progress_.rowDone();
        for (; printed_ < outcomes_.size() && outcomes_[printed_]; ++printed_) {
            for (const std::string& text : outcomes_[printed_]->messages) {
                progress_.message("brontel-render: " + text);
            }
            if (outcomes_[printed_]->failed) ++failed_;
            outcomes_[printed_].reset();
        }
    }
    std::size_t failed() const { return failed_; }

private:
    std::mutex mutex_;
    std::vector<std::optional<RowOutcome>> outcomes_;
    BatchProgress& progress_;
    std::size_t printed_ = 0;
    std::size_t failed_ = 0;
};

}  // namespace

int drawRows(const RowSettings& settings, std::size_t count,
             const std::function<std::optional<RowJob>()>& nextRow, std::ostream& err) {
    BatchProgress progress(err, settings.showProgress, count);
    OrderedReport report(count, progress);
    std::mutex reading;
    std::size_t next = 0;
    // The row to draw next with its place in the list, or nothing when all are taken.
    const auto take = [&]() -> std::optional<std::pair<std::size_t, RowJob>> {
        const std::lock_guard lock(reading);
        auto job = next < count ? nextRow() : std::nullopt;
        if (!job) return std::nullopt;
        return std::pair{next++, std::move(*job)};
    };
    const auto work = [&] {
        RowWriter writer([&](std::size_t index, RowOutcome outcome) {
            report.publish(index, std::move(outcome));
        });
        while (auto row = take()) drawRow(settings, row->second, row->first, writer);
        writer.flush();
    };
    std::vector<std::thread> threads;
    for (int i = 1; i < settings.jobs; ++i) threads.emplace_back(work);
    work();
    for (std::thread& thread : threads) thread.join();
    progress.finish();
    err << count << " 个按钮，" << report.failed() << " 个失败 (" << count << " buttons, "
        << report.failed() << " failed)\n";
    return report.failed() ? kExitFailed : kExitDone;
}

}  // namespace brontel
