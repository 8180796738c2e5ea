#pragma once

#include <condition_variable>

#include "screen/system.h"

namespace screen {

// The real world: the machine's steady clock, and an end of the program that
// leaves at once, whatever the other threads are doing.
class SteadySystem : public System {
public:
    double now() const override;
    void wait(std::unique_lock<std::mutex>& lock, double deadline,
              const std::function<bool()>& ready) override;
    void notify() override { changed_.notify_all(); }

private:
    [[noreturn]] void end_program_now() override;

    std::condition_variable changed_;
};

// Flushes what was written and ends the process with exit code 0. The one way
// out: exit() from either thread while the other runs would tear down what
// that thread still uses.
[[noreturn]] void end_process();

}  // namespace screen
