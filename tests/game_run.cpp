/*
 * Runs the game from a chosen room for GameRun, keeping its state readable after the game's run
 * ends, and joins screen rows into text.
 */
#include "tests/game_run.h"

namespace adventure_test {

void GameRun::play_from(screen::Screen& screen, int room) {
    adventure::Game game{screen, {}};
    adventure::start_up(game);
    game.state.current_room = room;
    adventure::start_clock(game.state, screen);
    state_ = &game.state;
    // game is local to this frame, so a throw would end its life. The catch copies its state into
    // final_state_ and repoints state_ before rethrowing.
    try {
        adventure::main_loop(game);
    } catch (...) {
        // The game's state goes with its thread; keep the last of it.
        final_state_ = game.state;
        state_ = &final_state_;
        throw;
    }
}

// first and last count from 1 and are both included; text(20, 25) takes indices 19 to 24, six
// rows.
std::string GameRun::text(int first, int last) {
    const std::vector<std::string> all = rows();
    return lines({all.begin() + (first - 1), all.begin() + last});
}

std::string lines(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows) text += row + "\n";
    return text;
}

}  // namespace adventure_test
