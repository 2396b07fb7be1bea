#pragma once

#include <QString>
#include <chrono>
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "design/design.h"

namespace brontel {

// Where a document is kept, and what this window knows of the file.
struct DocumentFile {
    QString path;  // absolute; empty while the document is untitled
    // The file's content as this window last opened or saved it, by its hash; none when
    // it could not be read.
    std::optional<std::size_t> contentHash;
};

// The designs the window has shown, oldest first, for undo and redo. Each recorded design is
// one step; a run of changes from the same source close together (keystrokes in one field)
// makes one step. Recording after an undo drops the steps that were undone.
// Every step belongs to a document: the one the window held when it was made. Stepping back
// across an open brings back the earlier document with its file and saved step, so one
// document's design is never taken for another's.
class DesignHistory {
public:
    using Clock = std::chrono::steady_clock;
    // Keystrokes in one field this close together are one step.
    static constexpr std::chrono::milliseconds kMergeWindow{1000};
    static constexpr std::size_t kLimit = 256;

    // The window's first design: the start of the history and of an untitled document, with
    // nothing to undo.
    explicit DesignHistory(Design initial);

    // Records the window's design after a change, in the current document. A design equal to
    // the current one is no step. `source` names what changed it (null for none); a change
    // from the same non-null source within the merge window replaces the latest step instead
    // of adding one.
    void record(Design design, const void* source, Clock::time_point when);
    // Records a design just opened as the first step of a new document kept in `file`; an
    // opened file is its saved step, an untitled document has none.
    void recordOpened(Design design, DocumentFile file);

    bool canUndo() const { return current_ > 0; }
    bool canRedo() const { return current_ + 1 < steps_.size(); }
    // The design to show after stepping back or forward, or nothing at either end.
    std::optional<Design> undo();
    std::optional<Design> redo();

    Design current() const { return designOf(steps_[current_]); }
    // The current design as design-file text, written when first asked for after a step.
    const std::string& currentText() const;
    // The file of the current step's document.
    const DocumentFile& file() const { return steps_[current_].document->file; }
    // Marks the current design as the one in `file`, which its document is now kept in;
    // changed() tells whether the design shown still is the saved one.
    void markSaved(DocumentFile file);
    bool changed() const;

private:
    using Picture = std::shared_ptr<const Bytes>;

    struct Document {
        DocumentFile file;
        std::optional<std::size_t> savedSerial;  // of the step the file holds
    };

    // A step keeps its design without pictures; the pictures are shared with the steps
    // before it that have the same bytes, so a large picture is held once, not per step.
    struct Step {
        Design design;  // every face without its picture
        PerState<Picture> pictures;
        const void* source = nullptr;
        Clock::time_point when;
        std::size_t serial = 0;  // unique per recorded step, so a saved step is found again
        std::shared_ptr<Document> document;  // shared by the document's steps
    };

    Step stepOf(Design design) const;
    void push(Step step, std::string text);
    Design designOf(const Step& step) const;
    Picture sharedPicture(const Bytes& bytes, const PerState<Picture>& taken) const;

    std::deque<Step> steps_;
    std::size_t current_ = 0;
    std::size_t nextSerial_ = 0;
    // Whether the latest step came from record() rather than an undo or redo: only then may
    // the next change merge into it.
    bool lastWasRecorded_ = false;
    // The text of the step with this serial: the current step's, written once for comparing
    // and saving it.
    mutable std::size_t textSerial_ = 0;
    mutable std::string text_;
};

}  // namespace brontel
