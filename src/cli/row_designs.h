#pragma once

#include <QString>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "design/design.h"

namespace brontel {

// The design files a batch's rows start from, each read when a row first names it and kept
// a few at a time (at most kHeldDesigns, and no more picture bytes than kHeldPictureBytes
// beyond the last one read), so a batch naming thousands of design files holds a few of
// them, not all. Safe to use from several threads.
class RowDesigns {
public:
    static constexpr std::size_t kHeldDesigns = 4;
    static constexpr std::size_t kHeldPictureBytes = std::size_t{48} << 20;

    // `base` is the design a row naming none starts from.
    explicit RowDesigns(Design base);

    // What a row starting from the design file `path` (empty for the base) gets: the design,
    // or why there is none. `warnings` are those of reading it, told to the row that read it.
    struct Found {
        std::shared_ptr<const Design> design;
        std::string problem;
        std::vector<std::string> warnings;
    };
    Found designFor(const QString& path);

private:
    struct Held {
        QString path;
        std::shared_ptr<const Design> design;
        std::string problem;
        std::size_t pictureBytes = 0;
    };
    void keep(Held held);

    std::shared_ptr<const Design> base_;
    std::mutex mutex_;
    std::list<Held> held_;  // the most recently used first
};

}  // namespace brontel
