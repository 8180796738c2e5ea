#pragma once

#include <array>

#include "adventure/game.h"

namespace adventure {

// For each room, the room that lies north, east, south and west of it, or 0
// where there is no way. Row 0 is unused.
extern const std::array<std::array<int, 4>, 121> room_moves;

// When the command names a direction in which the current room has an exit,
// moves there and returns true; otherwise changes nothing.
bool try_move(GameState& state);

}  // namespace adventure
