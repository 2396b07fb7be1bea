#pragma once

#include <chrono>
#include <ostream>
#include <string>

namespace brontel {

// The progress line of a batch on a terminal: rows done of the total, the rate and, once a few
// rows are done, the time left, redrawn in place at most ten times a second. Messages printed
// meanwhile clear it first, so they never end up glued to it. Does nothing when not shown.
class BatchProgress {
public:
    BatchProgress(std::ostream& err, bool shown, std::size_t total);

    void rowDone();
    // Prints a message on its own line, then the progress line again.
    void message(const std::string& text);
    // Removes the progress line for good.
    void finish();

private:
    void draw();
    void clear();

    std::ostream& err_;
    bool shown_;
    std::size_t total_;
    std::size_t done_ = 0;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point lastDraw_;
    bool drawn_ = false;  // the line stands on the terminal now
    bool drawnOnce_ = false;
};

}  // namespace brontel
