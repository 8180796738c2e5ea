#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "adventure/adventure_main.h"
#include "adventure/command_input.h"
#include "adventure/game.h"
#include "screen/headless.h"

namespace adventure_test {

// The whole game on the headless runtime, with helpers that play it the way a
// player would: keys pressed and released, the clock moving as they type.
class GameRun {
public:
    // The game from its very start, prologue included.
    GameRun() : runtime_([](screen::Screen& screen) { adventure::adventure_main(screen); }) {}

    // The game's own start-up, but in `room` and with no prologue, then the
    // main loop; `state` is the game's own, readable whenever the test looks.
    explicit GameRun(int room)
        : runtime_([this, room](screen::Screen& screen) { play_from(screen, room); }) {}

    screen::HeadlessRuntime& runtime() { return runtime_; }

    // Two keys leave the prologue; the first command input then starts.
    void pass_prologue() {
        runtime_.type("  ");
        runtime_.run_for(0.5);
    }

    // Types a line and Enter, and lets the game take every key of it.
    void command(std::string_view line) {
        runtime_.type(line);
        runtime_.type("\n");
        run_passes(2 * line.size() + 4);
    }

    // Lets the command input run this many passes (one key event a pass).
    void run_passes(std::size_t passes) {
        runtime_.run_for(static_cast<double>(passes + 1) / adventure::passes_per_second);
    }

    // A key pressed and released, as on a page that waits.
    void any_key() {
        runtime_.type("x");
        runtime_.run_for(0.1);
    }

    std::vector<std::string> rows() { return runtime_.page_rows(); }
    std::string row(int number) { return rows().at(number - 1); }
    // Rows first to last as one text, for comparisons that show the screen.
    std::string text(int first = 1, int last = screen::rows);
    std::vector<std::string> frame_rows() { return runtime_.frame_rows(); }

    // Only for runs started in a given room.
    const adventure::GameState& state() {
        runtime_.page_rows();  // settles the game before the look
        return *state_;
    }

private:
    void play_from(screen::Screen& screen, int room);

    adventure::GameState* state_ = nullptr;
    adventure::GameState final_state_;
    screen::HeadlessRuntime runtime_;
};

// Rows as one text, a line each: a failed comparison shows both screens.
std::string lines(const std::vector<std::string>& rows);

}  // namespace adventure_test
