/*
 * Answers commands with fixed full-screen pages. A page is shown when an entry of fixed_responses
 * has the same command as the command line and its condition holds. Several entries can match;
 * they are shown in table order, each on a cleared screen and each followed by a key wait.
 */
#include "adventure/responses.h"

#include "adventure/fixed_responses.h"
#include "adventure/key_waits.h"

namespace adventure {
namespace {

bool applies(const FixedResponse& response, const GameState& state) {
    if (response.command != state.command_line) return false;
    switch (response.condition) {
        case Condition::in_room:
            return state.current_room == response.room;
        case Condition::lantern_held:
            // Only a value of exactly 1 counts as holding the item.
            return state.has_lantern == 1;
        case Condition::sword_held:
            return state.has_sword == 1;
    }
    return false;
}

}  // namespace

void show_response(Game& game) {
    for (const FixedResponse& response : fixed_responses) {
        if (!applies(response, game.state)) continue;
        game.screen.clear_screen();
        // Only the first row_count() rows of the page are printed.
        for (int row = 0; row < response.row_count(); ++row) game.screen.print_line(response.page[row]);
        wait_for_key(game.screen);
    }
}

}  // namespace adventure
