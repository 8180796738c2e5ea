#pragma once

#include "adventure/game.h"

namespace adventure {

// Writes the exit text of every room, 1 to 120, into room_exits.
void fill_room_exits(GameState& state);

}  // namespace adventure
