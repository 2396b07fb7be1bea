#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "design/design.h"

namespace brontel {

// The designs the window has shown, oldest first, for undo and redo. Each recorded design is
// one step; a run of changes from the same source close together (keystrokes in one field)
// makes one step. Recording after an undo drops the steps that were undone.
class DesignHistory {
public:
    using Clock = std::chrono::steady_clock;
    // Keystrokes in one field this close together are one step.
    static constexpr std::chrono::milliseconds kMergeWindow{1000};
    static constexpr std::size_t kLimit = 256;

    // The window's first design: the start of the history, with nothing to undo.
    explicit DesignHistory(Design initial);

    // Records the window's design after a change. A design equal to the current one is no
    // step. `source` names what changed it (null for none); a change from the same non-null
    // source within the merge window replaces the latest step instead of adding one.
    void record(Design design, const void* source, Clock::time_point when);

    bool canUndo() const { return current_ > 0; }
    bool canRedo() const { return current_ + 1 < steps_.size(); }
    // The design to show after stepping back or forward, or null at either end. It stays
    // valid until the next record.
    const Design* undo();
    const Design* redo();

    const Design& current() const { return steps_[current_].design; }
    // The current design as design-file text, written once per step.
    const std::string& currentText() const;
    // Marks the current design as the one in the file; changed() tells whether it still is.
    void markSaved();
    bool changed() const;

private:
    struct Step {
        Design design;
        std::size_t fingerprint;
        const void* source;
        Clock::time_point when;
        std::size_t serial;  // unique per recorded step, so a saved step is found again
    };

    std::deque<Step> steps_;
    std::size_t current_ = 0;
    std::size_t nextSerial_ = 0;
    std::optional<std::size_t> savedSerial_;
    // Whether the latest step came from record() rather than an undo or redo: only then may
    // the next change merge into it.
    bool lastWasRecorded_ = false;
    // The text of the step with this serial, kept from its fingerprint for saving it.
    mutable std::size_t textSerial_ = 0;
    mutable std::string text_;
};

}  // namespace brontel
