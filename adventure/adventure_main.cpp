/*
 * Runs one game: adventure_main builds a Game from the screen and a default GameState, fills it in
 * with start_up, shows the prologue, starts the countdown and then hands over to main_loop.
 * start_clock must follow start_up, as it reads the clock_total_seconds that start_up sets. It
 * also follows the prologue, so time spent reading the prologue is not counted.
 */
#include "adventure/adventure_main.h"

#include "adventure/command_handler.h"
#include "adventure/header.h"
#include "adventure/prologue.h"
#include "adventure/room_description.h"
#include "adventure/room_exits.h"
#include "adventure/title.h"

namespace adventure {

void adventure_main(screen::Screen& screen) {
    Game game{screen, {}};
    start_up(game);
    show_prologue(screen);
    start_clock(game.state, screen);
    main_loop(game);
}

void start_up(Game& game) {
    screen::Screen& screen = game.screen;
    GameState& state = game.state;
    screen.set_window_title(game_title);
    state.current_room = 1;
    state.has_lantern = 1;
    state.has_sword = 1;
    screen.set_screen_mode();
    screen.set_colors(foreground_colour, background_colour);
    screen.clear_screen();
    // 1440 minutes and 0 seconds give 0 + 1440 * 60 = 86400 seconds on the clock.
    state.clock_minutes = 1440;
    state.clock_seconds = 0;
    state.clock_total_seconds = state.clock_seconds + state.clock_minutes * 60;
    // Must run before the first draw_header, whose compass reads room_exits for the current room,
    // room 1.
    fill_room_exits(state);
}

void start_clock(GameState& state, screen::Screen& screen) {
    state.clock_deadline = screen.clock_reading(0.001) + double{state.clock_total_seconds};
}

void main_loop(Game& game) {
    for (;;) {
        draw_header(game);
        describe_room(game);
        handle_command(game);
    }
}

}  // namespace adventure
