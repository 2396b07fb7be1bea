#include "cli/batch_interrupt.h"

#include <atomic>
#include <csignal>

namespace brontel {
namespace {

// Lock-free, so the handler may set it and any thread read it.
std::atomic<int> received{0};
static_assert(std::atomic<int>::is_always_lock_free);

struct sigaction previousInterrupt {};
struct sigaction previousTerminate {};

extern "C" void noteSignal(int number) {
    received.store(number);
}

}  // namespace

BatchInterrupt::BatchInterrupt() {
    received.store(0);
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    // Calls the signal interrupts resume; the next signal finds the default action again.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    ::sigaction(SIGINT, &action, &previousInterrupt);
    ::sigaction(SIGTERM, &action, &previousTerminate);
}

BatchInterrupt::~BatchInterrupt() {
    ::sigaction(SIGINT, &previousInterrupt, nullptr);
    ::sigaction(SIGTERM, &previousTerminate, nullptr);
}

int BatchInterrupt::signal() {
    return received.load();
}

}  // namespace brontel
