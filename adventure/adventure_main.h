#pragma once

#include "adventure/game.h"

namespace adventure {

// The game's entry point: start-up, the prologue, then main_loop for ever.
// The program ends inside the runtime's end_program.
[[noreturn]] void adventure_main(screen::Screen& screen);

// Start-up up to the prologue: the window title, the state, the screen mode,
// the colours, a clear screen, the clock's length and the exit texts.
void start_up(Game& game);

// Starts the countdown; called once, when the prologue has been dismissed.
void start_clock(GameState& state, screen::Screen& screen);

// Each pass: header and compass, the room's description, one command.
[[noreturn]] void main_loop(Game& game);

}  // namespace adventure
