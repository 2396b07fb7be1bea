/*
 * Hands each row the design it starts from: the base for an empty path, otherwise a design file
 * read on first use and kept in a most-recently-used list guarded by one mutex. A miss is read
 * outside the lock, then keep puts it in front and trims the list. A failed read is kept too, so
 * later rows naming that path get its problem without a second read.
 */
#include "cli/row_designs.h"

#include <set>

#include "design/design_reader.h"

namespace brontel {
namespace {

// The bytes of the distinct pictures the design's states carry.
std::size_t pictureBytesOf(const Design& design) {
    // Keyed by buffer address, so states sharing one picture buffer count its bytes once; empty
    // pictures add nothing.
    std::set<const std::uint8_t*> seen;
    std::size_t bytes = 0;
    for (const StateDesign& state : design.states) {
        const Bytes& picture = state.face.picture();
        if (!picture.empty() && seen.insert(picture.data()).second) bytes += picture.size();
    }
    return bytes;
}

}  // namespace

RowDesigns::RowDesigns(Design base) : base_(std::make_shared<const Design>(std::move(base))) {}

RowDesigns::Found RowDesigns::designFor(const QString& path) {
    if (path.isEmpty()) return {base_, {}, {}};
    {
        const std::lock_guard lock(mutex_);
        for (auto it = held_.begin(); it != held_.end(); ++it) {
            if (it->path != path) continue;
            held_.splice(held_.begin(), held_, it);
            return {it->design, it->problem, {}};
        }
    }
    // Read outside the lock, so other rows go on drawing meanwhile.
    DesignReading reading = readDesign(path);
    Held held{path, nullptr, reading.error, 0};
    if (reading.design) {
        held.pictureBytes = pictureBytesOf(*reading.design);
        held.design = std::make_shared<const Design>(std::move(*reading.design));
    }
    Found found{held.design, held.problem, std::move(reading.warnings)};
    keep(std::move(held));
    return found;
}

void RowDesigns::keep(Held held) {
    const std::lock_guard lock(mutex_);
    held_.push_front(std::move(held));
    std::size_t bytes = 0;
    for (const Held& design : held_) bytes += design.pictureBytes;
    // The newest entry is never dropped: with 5 held, popping the back leaves 4. Example: a newest
    // design of 60 MiB and three older of 20 MiB give 120 MiB, over 60 + 48 = 108, so the oldest
    // goes and 100 MiB remain.
    while (held_.size() > kHeldDesigns ||
           (held_.size() > 1 && bytes > held_.front().pictureBytes + kHeldPictureBytes)) {
        bytes -= held_.back().pictureBytes;
        held_.pop_back();
    }
}

}  // namespace brontel
