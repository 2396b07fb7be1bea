#include "cli/batch_drawing.h"

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "cli/batch_interrupt.h"
#include "cli/batch_progress.h"
#include "cli/image_files.h"
#include "cli/render_command.h"
#include "cli/row_designs.h"
#include "cli/row_name.h"
#include "cli/terminal_text.h"
#include "design/design_reader.h"
#include "design/state_images.h"
#include "files/file_set_writer.h"

namespace brontel {
namespace {

// Rows a thread stages before it hands them to be made durable: enough to spread a flush's
// cost thin, few enough that the disk starts early and a failure or a stop leaves little
// unfinished. Each staged row holds its new folder open, so fewer are staged when the
// process may not open enough files.
constexpr std::size_t kRowsPerGroup = 32;
// Groups waiting for the committer before a drawing thread waits for it in turn: the disk
// sets the pace, and temporaries must not pile up far ahead of it.
constexpr std::size_t kGroupsWaiting = 8;

// What drawing one row gave: messages in order and whether it failed.
struct RowOutcome {
    std::vector<std::string> messages;
    bool failed = false;

    void fail(const std::string& problem) {
        messages.push_back(problem + "; row skipped");
        failed = true;
    }
};

using Publish = std::function<void(std::size_t, RowOutcome)>;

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
            const DesignFieldValue field{.name = name,
                                         .value = cell.value,
                                         .fromText = settings.fromText,
                                         .source = job.source,
                                         .folder = settings.listFolder,
                                         .warnings = &warnings,
                                         .pictureFiles = settings.pictureFiles};
            if (auto problem = setDesignField(design, field)) return problem;
        }
    }
    return std::nullopt;
}

// The row's design: the one it starts from with its fields set.
std::optional<Design> rowDesign(const RowSettings& settings, const RowJob& job,
                                RowOutcome& outcome) {
    const RowDesigns::Found start = settings.designs->designFor(job.design);
    for (const std::string& warning : start.warnings)
        outcome.messages.push_back("warning: " + warning);
    if (!start.design) {
        outcome.fail(job.source + ": " + start.problem);
        return std::nullopt;
    }
    Design design = *start.design;
    std::vector<std::string> warnings;
    const auto problem = applyCells(job, settings, design, warnings);
    for (const std::string& warning : warnings) outcome.messages.push_back("warning: " + warning);
    if (!problem) return design;
    outcome.fail(*problem);
    return std::nullopt;
}

// Staged rows whose outcomes wait until their sets have taken their names.
struct StagedRows {
    struct Row {
        std::size_t index;
        RowOutcome outcome;
        QString folder;
    };
    FileSetGroup group;
    std::vector<Row> rows;  // in the group's staging order
};

// Makes staged rows durable and gives them their names on a thread of its own, so that the
// drawing threads keep drawing while the disk writes. Groups that wait meanwhile are
// committed together, with one pair of flushes for all of them.
class GroupCommitter {
public:
    GroupCommitter(Publish publish, LockWait wait)
        : publish_(std::move(publish)),
          wait_(std::move(wait)),
          thread_([this] { commitUntilFinished(); }) {}
    ~GroupCommitter() { finish(); }
    GroupCommitter(const GroupCommitter&) = delete;
    GroupCommitter& operator=(const GroupCommitter&) = delete;

    void submit(StagedRows staged) {
        std::unique_lock lock(mutex_);
        roomLeft_.wait(lock, [&] { return waiting_.size() < kGroupsWaiting; });
        waiting_.push_back(std::move(staged));
        work_.notify_one();
    }

    // Commits what was submitted and stops; every row has been published when it returns.
    void finish() {
        {
            const std::lock_guard lock(mutex_);
            finishing_ = true;
        }
        work_.notify_one();
        if (thread_.joinable()) thread_.join();
    }

private:
    void commitUntilFinished() {
        while (auto staged = takeAllWaiting()) commit(std::move(*staged));
    }

    // Everything waiting as one group, or nothing once finished with none left.
    std::optional<StagedRows> takeAllWaiting() {
        std::unique_lock lock(mutex_);
        work_.wait(lock, [&] { return finishing_ || !waiting_.empty(); });
        if (waiting_.empty()) return std::nullopt;
        StagedRows all = std::move(waiting_.front());
        waiting_.pop_front();
        for (StagedRows& next : waiting_) {
            all.group.absorb(std::move(next.group));
            std::move(next.rows.begin(), next.rows.end(), std::back_inserter(all.rows));
        }
        waiting_.clear();
        roomLeft_.notify_all();
        return all;
    }

    void commit(StagedRows staged) {
        const auto results = staged.group.commit(wait_);
        for (std::size_t i = 0; i < staged.rows.size(); ++i) {
            StagedRows::Row& row = staged.rows[i];
            if (results[i]) row.outcome.fail(imageFilesProblem(*results[i], row.folder).message);
            publish_(row.index, std::move(row.outcome));
        }
    }

    Publish publish_;
    LockWait wait_;
    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable roomLeft_;
    std::deque<StagedRows> waiting_;
    bool finishing_ = false;
    std::thread thread_;  // last: it starts once everything it uses is ready
};

// One drawing thread's rows since it last handed a group to the committer.
class RowWriter {
public:
    RowWriter(Publish publish, GroupCommitter& committer, std::size_t rowsPerGroup)
        : publish_(std::move(publish)), committer_(committer), rowsPerGroup_(rowsPerGroup) {}

    void finished(std::size_t index, RowOutcome outcome) { publish_(index, std::move(outcome)); }

    void write(std::size_t index, RowOutcome outcome, int outputFolder, const QString& name,
               const QString& folderName, const std::vector<ExportFile>& files) {
        if (auto failure =
                staged_.group.stage(outputFolder, rowFolderName(name), outputFilesOf(files))) {
            outcome.fail(imageFilesProblem(*failure, folderName).message);
            return finished(index, std::move(outcome));
        }
        staged_.rows.push_back({index, std::move(outcome), folderName});
        if (staged_.rows.size() >= rowsPerGroup_) handOver();
    }

    void handOver() {
        if (staged_.rows.empty()) return;
        committer_.submit(std::move(staged_));
        staged_ = StagedRows();
    }

private:
    Publish publish_;
    GroupCommitter& committer_;
    std::size_t rowsPerGroup_;
    StagedRows staged_;
};

void drawRow(const RowSettings& settings, const RowJob& job, std::size_t index, RowWriter& writer) {
    RowOutcome outcome;
    if (!job.problem.empty()) {
        outcome.fail(job.problem);
        return writer.finished(index, std::move(outcome));
    }
    const auto design = rowDesign(settings, job, outcome);
    if (!design) return writer.finished(index, std::move(outcome));
    if (settings.designReady) settings.designReady(index, job, *design);
    const ExportOptions options = exportOptionsFor(*design, settings.options);
    const auto pictures =
        holdDesignPictures(*design, cellRequestsOf(options, buttonLookOf(*design)));
    const ExportFiles made = buildExportFiles(
        options, buttonLookOf(*design),
        [&](const CellRequest& request) { return drawCell(*design, request); },
        ExportThreads::Caller);
    for (const ExportNote& note : made.notes)
        outcome.messages.push_back("note: " + englishText(note).toStdString());
    if (made.problem) {
        outcome.fail(job.source + ": " + englishText(*made.problem).toStdString());
        return writer.finished(index, std::move(outcome));
    }
    const QString folderName = QDir(settings.outputFolder).filePath(job.name);
    writer.write(index, std::move(outcome), settings.outputFolderFd, job.name, folderName,
                 made.files);
}

// Outcomes arrive in any order; messages leave in row order, as soon as every row before
// theirs is done. Only the outcomes waiting for an earlier row are held.
class OrderedReport {
public:
    explicit OrderedReport(BatchProgress& progress) : progress_(progress) {}

    void publish(std::size_t index, RowOutcome outcome) {
        const std::lock_guard lock(mutex_);
        waiting_.emplace(index, std::move(outcome));
        progress_.rowDone();
        for (auto next = waiting_.begin(); next != waiting_.end() && next->first == printed_;
             next = waiting_.erase(next), ++printed_) {
            for (const std::string& text : next->second.messages) say(text);
            if (next->second.failed) ++failed_;
        }
    }
    // A message that belongs to no row, shown at once.
    void notice(const std::string& text) {
        const std::lock_guard lock(mutex_);
        say(text);
    }
    std::size_t done() const { return printed_; }
    std::size_t failed() const { return failed_; }

private:
    void say(const std::string& text) {
        progress_.message("brontel-render: " + terminalText(text));
    }

    std::mutex mutex_;
    std::map<std::size_t, RowOutcome> waiting_;
    BatchProgress& progress_;
    std::size_t printed_ = 0;
    std::size_t failed_ = 0;
};

// Rows a thread stages at most: a group's worth, or fewer when every thread's group and the
// groups waiting for the committer would hold more folders open than the process may. The
// limit is raised as far as the system lets first.
std::size_t rowsPerGroup(int jobs) {
    struct rlimit files {};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0) return kRowsPerGroup;
    if (files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &files);
        ::getrlimit(RLIMIT_NOFILE, &files);
    }
    constexpr rlim_t kSpare = 64;  // the program's own files, fonts and folders
    const rlim_t room = files.rlim_cur > kSpare ? files.rlim_cur - kSpare : 1;
    const rlim_t groups = static_cast<rlim_t>(jobs) + kGroupsWaiting + 1;
    return static_cast<std::size_t>(std::clamp<rlim_t>(room / groups, 1, kRowsPerGroup));
}

std::string summaryOf(std::size_t rows, std::size_t failed) {
    const auto plural = [](std::size_t n, const char* thing) {
        return std::to_string(n) + " " + thing + (n == 1 ? "" : "s");
    };
    return std::to_string(rows) + " 个按钮，" + std::to_string(failed) + " 个失败 (" +
           plural(rows, "button") + ", " + std::to_string(failed) + " failed)";
}

}  // namespace

int drawRows(const RowSettings& settings, std::size_t count,
             const std::function<std::optional<RowJob>()>& nextRow, std::ostream& err) {
    BatchProgress progress(err, settings.showProgress, count);
    OrderedReport report(progress);
    const BatchInterrupt interrupt;
    std::mutex reading;
    std::size_t next = 0;
    // The row to draw next with its place in the list, or nothing when all are taken or the
    // batch is asked to stop.
    const auto take = [&]() -> std::optional<std::pair<std::size_t, RowJob>> {
        const std::lock_guard lock(reading);
        if (BatchInterrupt::signal() != 0) return std::nullopt;
        auto job = next < count ? nextRow() : std::nullopt;
        if (!job) return std::nullopt;
        return std::pair{next++, std::move(*job)};
    };
    const Publish publish = [&](std::size_t index, RowOutcome outcome) {
        report.publish(index, std::move(outcome));
    };
    LockWait wait = settings.lockWait;
    const QString outputFolder = settings.outputFolder;
    wait.tellLongWait = [&report, outputFolder](const std::string& folder) {
        report.notice("waiting for another run into \"" +
                      QDir(outputFolder).filePath(QString::fromUtf8(folder)).toStdString() + "\"");
    };
    GroupCommitter committer(publish, wait);
    const std::size_t groupRows = rowsPerGroup(settings.jobs);
    const auto work = [&] {
        RowWriter writer(publish, committer, groupRows);
        while (auto row = take()) drawRow(settings, row->second, row->first, writer);
        writer.handOver();
    };
    std::vector<std::thread> threads;
    for (int i = 1; i < settings.jobs; ++i) threads.emplace_back(work);
    work();
    for (std::thread& thread : threads) thread.join();
    committer.finish();
    progress.finish();
    const int stoppedBy = BatchInterrupt::signal();
    if (stoppedBy != 0) {
        err << "brontel-render: stopped; " << count - report.done() << " of " << count
            << " rows not drawn\n";
    }
    err << summaryOf(report.done(), report.failed()) << "\n";
    if (stoppedBy != 0) return 128 + stoppedBy;
    return report.failed() ? kExitFailed : kExitDone;
}

}  // namespace brontel
