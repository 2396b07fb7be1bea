#include "ui/handlers/design_history.h"

#include <functional>
#include <string>

#include "design/design_writer.h"

namespace brontel {
namespace {

// Designs are compared by their written text: two designs that save alike are alike.
std::size_t fingerprintOf(const Design& design) {
    return std::hash<std::string>{}(writeDesign(design));
}

}  // namespace

DesignHistory::DesignHistory(Design initial) {
    const std::size_t fingerprint = fingerprintOf(initial);
    steps_.push_back(
        {std::move(initial), fingerprint, nullptr, Clock::time_point{}, nextSerial_++});
}

void DesignHistory::record(Design design, const void* source, Clock::time_point when) {
    const std::size_t fingerprint = fingerprintOf(design);
    if (fingerprint == steps_[current_].fingerprint) return;
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(current_) + 1, steps_.end());
    const Step& latest = steps_[current_];
    const bool merges = lastWasRecorded_ && current_ > 0 && source != nullptr &&
                        latest.source == source && when - latest.when < kMergeWindow &&
                        savedSerial_ != latest.serial;
    if (merges) steps_.pop_back();
    steps_.push_back({std::move(design), fingerprint, source, when, nextSerial_++});
    if (steps_.size() > kLimit) steps_.pop_front();
    current_ = steps_.size() - 1;
    lastWasRecorded_ = true;
}

std::optional<Design> DesignHistory::undo() {
    if (!canUndo()) return std::nullopt;
    lastWasRecorded_ = false;
    return steps_[--current_].design;
}

std::optional<Design> DesignHistory::redo() {
    if (!canRedo()) return std::nullopt;
    lastWasRecorded_ = false;
    return steps_[++current_].design;
}

void DesignHistory::markSaved() {
    savedSerial_ = steps_[current_].serial;
}

bool DesignHistory::changed() const {
    return savedSerial_ != steps_[current_].serial;
}

}  // namespace brontel
