#include "adventure/adventure_main.h"

#include "adventure/command_handler.h"
#include "adventure/header.h"
#include "adventure/prologue.h"
#include "adventure/room_description.h"
#include "adventure/room_exits.h"

namespace adventure {

void adventure_main(screen::Screen& screen) {
    Game game{screen, {}};
    GameState& state = game.state;
    screen.set_window_title("The Zuzara Of Korvanth - Ashgrave");
    state.current_room = 1;
    state.has_lantern = 1;
    state.has_sword = 1;
    screen.set_screen_mode();
    screen.set_colors(15, 0);
    screen.clear_screen();
    state.clock_minutes = 1440;
    state.clock_seconds = 0;
    state.clock_total_seconds = state.clock_seconds + state.clock_minutes * 60;
    fill_room_exits(state);
    show_prologue(screen);
    // The countdown starts only once the prologue has been dismissed.
    state.clock_deadline = screen.clock_reading(0.001) + double{state.clock_total_seconds};
    main_loop(game);
}

void main_loop(Game& game) {
    for (;;) {
        draw_header(game);
        describe_room(game);
        handle_command(game);
    }
}

}  // namespace adventure
