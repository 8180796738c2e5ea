// Counts the passes of the command input, the game's own timed_line_input
// on a character screen of its own with the real steady clock, while nothing
// is pressed: it should make 30 a second. A pass's one wait with a deadline
// is limit_rate's, so those waits are the passes counted; a thread ticks the
// display 30 times a second, as the window does.
//   bench_passes [seconds, default 10]

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "adventure/command_input.h"
#include "adventure/game.h"
#include "screen/screen.h"
#include "screen/window_side.h"
#include "screen/steady_system.h"
#include "tools/bench_machine.h"

namespace {

using Clock = std::chrono::steady_clock;

// The real clock and waits, counting the waits that have a deadline.
class PassCountingSystem final : public screen::SteadySystem {
public:
    void wait(std::unique_lock<std::mutex>& lock, double deadline,
              const std::function<bool()>& ready) override {
        if (!std::isinf(deadline)) {
            const double pass = now();
            if (counted_.passes > 0) {
                counted_.longest_gap = std::max(counted_.longest_gap, pass - counted_.last);
            }
            counted_.last = pass;
            ++counted_.passes;
        }
        SteadySystem::wait(lock, deadline, ready);
    }

    struct Count {
        long long passes = 0;
        double last = 0;         // when the last pass began
        double longest_gap = 0;  // between two passes, since the last restart
    };
    // What has been counted so far; the longest gap begins anew.
    Count restart() {
        auto hold = lock();
        const Count count = counted_;
        counted_.longest_gap = 0;
        return count;
    }

private:
    Count counted_;
};

PassCountingSystem counting_system;
screen::Screen game_screen{counting_system};
screen::WindowSide window_side{game_screen};
adventure::Game game{game_screen, {}};

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::stod(argv[1]) : 10.0;
    game.state.clock_deadline = counting_system.now() + 86400;
    game_screen.set_screen_mode();
    game_screen.set_colors(15, 0);
    game_screen.print_text("> ");

    std::thread([] { adventure::timed_line_input(game); }).detach();
    std::thread([] {
        for (auto tick = Clock::now();; window_side.display_tick()) {
            tick += std::chrono::microseconds(1'000'000 / 30);
            std::this_thread::sleep_until(tick);
        }
    }).detach();

    // The first pass waits for a display tick to take over; count after it.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const auto before = counting_system.restart();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const auto after = counting_system.restart();

    const double span = after.last - before.last;
    const double rate = static_cast<double>(after.passes - before.passes) / span;
    std::printf(
        "command input, nothing pressed: %.3f passes/s over %.1f s (goal 30, within 1%%)%s; "
        "longest gap between passes %.1f ms\n",
        rate, span, std::abs(rate - 30) <= 0.3 ? "" : " OVER GOAL", 1000 * after.longest_gap);
    std::printf("on %s; load average %s at the end\n", bench::machine().c_str(),
                bench::load_average().c_str());
    // The game's thread is still in the input: leave without tearing down
    // what it uses.
    std::fflush(stdout);
    std::_Exit(0);
}
