/*
 * Draws a one-line progress counter on the error stream and redraws it in place with a carriage
 * return and an erase-to-end-of-line escape. rowDone and message both go through draw, which
 * redraws at most once per interval. message and finish call clear first, so other text starts on
 * an empty line. drawn_ says whether the line is on screen now, and drawnOnce_ lets the first draw
 * skip the interval.
 */
#include "cli/batch_progress.h"

#include <cmath>
#include <cstdio>

namespace brontel {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kRedrawInterval = std::chrono::milliseconds(100);
// The first rows pay for loading fonts and warming the threads; an estimate from them alone
// would tell a person the batch takes far longer than it will.
constexpr std::size_t kRowsBeforeEstimate = 8;

// Example: 20 of 100 rows done in 4 s gives 5/s and (100 - 20) / 5 = 16 s left. With fewer than 8
// rows done, or no time elapsed, the estimate is left off.
std::string progressText(std::size_t done, std::size_t total, double seconds) {
    const double rate = seconds > 0 ? static_cast<double>(done) / seconds : 0;
    char text[128];
    std::snprintf(text, sizeof text, "%zu/%zu rows, %.1f/s", done, total, rate);
    if (done < kRowsBeforeEstimate || rate <= 0) return text;
    const double left = static_cast<double>(total - done) / rate;
    return text + std::string(", ") + std::to_string(std::llround(left)) + " s left";
}

}  // namespace

BatchProgress::BatchProgress(std::ostream& err, bool shown, std::size_t total)
    : err_(err), shown_(shown), total_(total), start_(Clock::now()), lastDraw_(start_) {}

void BatchProgress::rowDone() {
    ++done_;
    draw();
}

void BatchProgress::message(const std::string& text) {
    clear();
    err_ << text << "\n";
    draw();
}

void BatchProgress::finish() {
    clear();
    shown_ = false;
}

void BatchProgress::draw() {
    if (!shown_) return;
    const auto now = Clock::now();
    if (drawnOnce_ && now - lastDraw_ < kRedrawInterval) return;
    const double seconds = std::chrono::duration<double>(now - start_).count();
    err_ << "\r\x1b[K" << progressText(done_, total_, seconds) << std::flush;
    lastDraw_ = now;
    drawn_ = true;
    drawnOnce_ = true;
}

void BatchProgress::clear() {
    if (!shown_ || !drawn_) return;
    err_ << "\r\x1b[K";
    drawn_ = false;
}

}  // namespace brontel
