/*
 * Keeps the window's designs as steps for undo and redo, each stored without its pictures. record
 * and recordOpened turn a design into a Step through stepOf, which moves the pictures into shared
 * pointers, then pass it to push with its written text. undo, redo and current rebuild a full
 * design through designOf. Serials link each step to its document's saved marker and to the cached
 * text, and lastWasRecorded_ decides whether a change may merge.
 */
#include "ui/handlers/design_history.h"

#include <string>

#include "design/design_writer.h"

namespace brontel {

DesignHistory::DesignHistory(Design initial) {
    // The text is written before the design is moved into stepOf, which strips the pictures; the
    // saved text must include them.
    std::string text = writeDesign(initial);
    Step step = stepOf(std::move(initial));
    step.document = std::make_shared<Document>();
    push(std::move(step), std::move(text));
    // push sets the flag, so it is cleared to keep the first change from merging into the starting
    // design.
    lastWasRecorded_ = false;
}

// The same bytes held by the current step or taken already for this one, or a new copy.
DesignHistory::Picture DesignHistory::sharedPicture(const Bytes& bytes,
                                                    const PerState<Picture>& taken) const {
    if (bytes.empty()) return nullptr;
    // Pictures already taken for earlier states of this step are searched first, then those of the
    // last step in the deque. A picture used by normal and hot is therefore held once.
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
        // With no steps yet, steps_.back() does not exist, so the first step makes a fresh copy of
        // each picture.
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
    // Typing a character and deleting it again gives the same text, so no step is made.
    if (text == currentText()) return;
    const Step& latest = steps_[current_];
    // Typing "a" then "b" 300 ms apart from the same field merges the two changes. A step that its
    // document holds as saved is never merged away, so changed() can still find it.
    const bool merges = lastWasRecorded_ && current_ > 0 && source != nullptr &&
                        latest.source == source && when - latest.when < kMergeWindow &&
                        latest.document->savedSerial != latest.serial;
    // Taken before the erase, which invalidates `latest`.
    std::shared_ptr<Document> document = latest.document;
    if (merges) {
        steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(current_), steps_.end());
        // After the erase steps_ ends at current_, so the decrement leaves push nothing more to
        // drop. The merged step gets the new time, so a run keeps merging as long as each change
        // follows the last within the window.
        --current_;
    }
    Step step = stepOf(std::move(design));
    step.source = source;
    step.when = when;
    step.document = std::move(document);
    push(std::move(step), std::move(text));
}

void DesignHistory::recordOpened(Design design, DocumentFile file) {
    std::string text = writeDesign(design);
    Step step = stepOf(std::move(design));
    // Read before the file is moved into the document.
    const bool titled = !file.path.isEmpty();
    step.document = std::make_shared<Document>(Document{std::move(file), std::nullopt});
    push(std::move(step), std::move(text));
    // An untitled document keeps no saved serial, so changed() reports true for it from the start.
    if (titled) steps_[current_].document->savedSerial = steps_[current_].serial;
    lastWasRecorded_ = false;
}

// Makes the step the latest and current one, dropping the steps that were undone.
void DesignHistory::push(Step step, std::string text) {
    if (!steps_.empty()) {
        steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(current_) + 1, steps_.end());
    }
    step.serial = nextSerial_++;
    text_ = std::move(text);
    textSerial_ = step.serial;
    steps_.push_back(std::move(step));
    // Dropping the oldest step shifts every index down by one; current_ is set afterwards, so it
    // still points to the new step.
    if (steps_.size() > kLimit) steps_.pop_front();
    current_ = steps_.size() - 1;
    lastWasRecorded_ = true;
}

std::optional<Design> DesignHistory::undo() {
    if (!canUndo()) return std::nullopt;
    lastWasRecorded_ = false;
    // current_ moves first and the step it now points to is returned. The cached text is refreshed
    // by currentText only when it is asked for.
    return designOf(steps_[--current_]);
}

std::optional<Design> DesignHistory::redo() {
    if (!canRedo()) return std::nullopt;
    lastWasRecorded_ = false;
    return designOf(steps_[++current_]);
}

const std::string& DesignHistory::currentText() const {
    // The cache is keyed by serial, so after an undo or redo the text is written once, on the
    // first request.
    if (textSerial_ != steps_[current_].serial) {
        text_ = writeDesign(current());
        textSerial_ = steps_[current_].serial;
    }
    return text_;
}

void DesignHistory::markSaved(DocumentFile file) {
    Step& step = steps_[current_];
    step.document->file = std::move(file);
    // savedSerial is kept on the shared Document, so every step of the document sees it. Undoing
    // away from the saved step makes changed() true, and redoing back to it makes it false again.
    step.document->savedSerial = step.serial;
}

bool DesignHistory::changed() const {
    const Step& step = steps_[current_];
    return step.document->savedSerial != step.serial;
}

}  // namespace brontel
