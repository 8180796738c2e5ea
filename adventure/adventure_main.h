#pragma once

#include "adventure/game.h"

namespace adventure {

// The game's entry point: start-up, the prologue, then main_loop for ever.
// The program ends inside the runtime's end_program.
[[noreturn]] void adventure_main(screen::Screen& screen);

// Each pass: header and compass, the room's description, one command.
[[noreturn]] void main_loop(Game& game);

}  // namespace adventure
