#include "ui/handlers/design_history.h"

#include <functional>
#include <string>

#include "design/design_writer.h"

namespace brontel {
namespace {

// Designs are compared by their written text: two designs that save alike are alike.
std::size_t fingerprintOf(const std::string& text) {
    return std::hash<std::string>{}(text);
}

}  // namespace

DesignHistory::DesignHistory(Design initial) {
    text_ = writeDesign(initial);
    textSerial_ = nextSerial_;
    steps_.push_back(
        {std::move(initial), fingerprintOf(text_), nullptr, Clock::time_point{}, nextSerial_++});
}

void DesignHistory::record(Design design, const void* source, Clock::time_point when) {
    std::string text = writeDesign(design);
    const std::size_t fingerprint = fingerprintOf(text);
    if (fingerprint == steps_[current_].fingerprint) {
        text_ = std::move(text);
        textSerial_ = steps_[current_].serial;
        return;
    }
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(current_) + 1, steps_.end());
    const Step& latest = steps_[current_];
    const bool merges = lastWasRecorded_ && current_ > 0 && source != nullptr &&
                        latest.source == source && when - latest.when < kMergeWindow &&
                        savedSerial_ != latest.serial;
    if (merges) steps_.pop_back();
    text_ = std::move(text);
    textSerial_ = nextSerial_;
    steps_.push_back({std::move(design), fingerprint, source, when, nextSerial_++});
    if (steps_.size() > kLimit) steps_.pop_front();
    current_ = steps_.size() - 1;
    lastWasRecorded_ = true;
}

const Design* DesignHistory::undo() {
    if (!canUndo()) return nullptr;
    lastWasRecorded_ = false;
    return &steps_[--current_].design;
}

const Design* DesignHistory::redo() {
    if (!canRedo()) return nullptr;
    lastWasRecorded_ = false;
    return &steps_[++current_].design;
}

const std::string& DesignHistory::currentText() const {
    if (textSerial_ != steps_[current_].serial) {
        text_ = writeDesign(current());
        textSerial_ = steps_[current_].serial;
    }
    return text_;
}

void DesignHistory::markSaved() {
    savedSerial_ = steps_[current_].serial;
}

bool DesignHistory::changed() const {
    return savedSerial_ != steps_[current_].serial;
}

}  // namespace brontel
