/*
 * The real System: seconds from the steady clock, waits on one condition variable that notify
 * wakes all at once, and an end of the process that skips every destructor.
 */
#include "screen/steady_system.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>

namespace screen {

using std::chrono::steady_clock;

double SteadySystem::now() const {
    return std::chrono::duration<double>(steady_clock::now().time_since_epoch()).count();
}

void SteadySystem::wait(std::unique_lock<std::mutex>& lock, double deadline,
                        const std::function<bool()>& ready) {
    // An infinite deadline has no time point, so this wait has no timeout.
    if (std::isinf(deadline)) {
        changed_.wait(lock, ready);
        return;
    }
    // The deadline counts from the same epoch as now(), so it converts straight back to the
    // clock's time point.
    auto until = steady_clock::time_point{
        std::chrono::duration_cast<steady_clock::duration>(std::chrono::duration<double>(deadline))};
    changed_.wait_until(lock, until, ready);
}

void SteadySystem::end_program_now() { end_process(); }

void end_process() {
    // _exit runs no atexit handlers and flushes no stdio buffers, so buffered output is written
    // out first.
    std::fflush(nullptr);
    _exit(0);
}

}  // namespace screen
