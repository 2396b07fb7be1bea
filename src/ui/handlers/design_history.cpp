#include "ui/handlers/design_history.h"

#include <string>

#include "design/design_writer.h"

namespace brontel {

DesignHistory::DesignHistory(Design initial) {
    text_ = writeDesign(initial);
    textSerial_ = nextSerial_;
    Step step = stepOf(std::move(initial));
    step.serial = nextSerial_++;
    steps_.push_back(std::move(step));
}

// The same bytes held by the current step or taken already for this one, or a new copy.
DesignHistory::Picture DesignHistory::sharedPicture(const Bytes& bytes,
                                                    const PerState<Picture>& taken) const {
    if (bytes.empty()) return nullptr;
    for (const PerState<Picture>* pictures : {&taken, &steps_.back().pictures}) {
        for (const Picture& picture : *pictures) {
            if (picture && *picture == bytes) return picture;
        }
    }
    return std::make_shared<const Bytes>(bytes);
}

DesignHistory::Step DesignHistory::stepOf(Design design) const {
    Step step;
    for (ButtonState state : kButtonStates) {
        FaceStyle& face = design.states[indexOf(state)].face;
        if (face.picture().empty()) continue;
        step.pictures[indexOf(state)] = steps_.empty()
                                            ? std::make_shared<const Bytes>(face.picture())
                                            : sharedPicture(face.picture(), step.pictures);
        face.setPicture({});
    }
    step.design = std::move(design);
    return step;
}

Design DesignHistory::designOf(const Step& step) const {
    Design design = step.design;
    for (ButtonState state : kButtonStates) {
        if (const Picture& picture = step.pictures[indexOf(state)]) {
            design.states[indexOf(state)].face.setPicture(*picture);
        }
    }
    return design;
}

void DesignHistory::record(Design design, const void* source, Clock::time_point when) {
    // Two designs that save alike are alike.
    std::string text = writeDesign(design);
    if (text == currentText()) return;
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(current_) + 1, steps_.end());
    const Step& latest = steps_[current_];
    const bool merges = lastWasRecorded_ && current_ > 0 && source != nullptr &&
                        latest.source == source && when - latest.when < kMergeWindow &&
                        savedSerial_ != latest.serial;
    if (merges) steps_.pop_back();
    Step step = stepOf(std::move(design));
    step.source = source;
    step.when = when;
    step.serial = nextSerial_++;
    text_ = std::move(text);
    textSerial_ = step.serial;
    steps_.push_back(std::move(step));
    if (steps_.size() > kLimit) steps_.pop_front();
    current_ = steps_.size() - 1;
    lastWasRecorded_ = true;
}

std::optional<Design> DesignHistory::undo() {
    if (!canUndo()) return std::nullopt;
    lastWasRecorded_ = false;
    return designOf(steps_[--current_]);
}

std::optional<Design> DesignHistory::redo() {
    if (!canRedo()) return std::nullopt;
    lastWasRecorded_ = false;
    return designOf(steps_[++current_]);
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
