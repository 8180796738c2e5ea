#pragma once

#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <limits>
#include <mutex>

namespace screen {

constexpr double forever = std::numeric_limits<double>::infinity();

// What the runtime needs of the world outside it: a steady clock, a way to
// wait for it or for a change, and the end of the program. The Screen holds
// the lock while it calls wait, notify and exit_program.
class System {
public:
    virtual ~System() = default;

    // The one lock that guards everything the game and window threads share.
    std::unique_lock<std::mutex> lock() { return std::unique_lock{mutex_}; }

    // Steady seconds; any thread.
    virtual double now() const = 0;
    // Game thread, lock held: returns when ready() holds or now() reaches
    // `deadline`, without spinning.
    virtual void wait(std::unique_lock<std::mutex>& lock, double deadline,
                      const std::function<bool()>& ready) = 0;
    // Lock held: something that a wait's ready() reads has changed.
    virtual void notify() = 0;
    // Ends the program with exit code 0.
    [[noreturn]] void exit_program() {
        end_program_now();
        std::abort();  // an end that comes back would be a fault of the System
    }

private:
    virtual void end_program_now() = 0;

    std::mutex mutex_;
};

}  // namespace screen
