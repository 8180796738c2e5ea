#pragma once

#include <array>

#include "adventure/game.h"

namespace adventure {

// For each room, the room that lies north, east, south and west of it, or 0
// where there is no way. Row 0 is unused.
extern const RoomTable<std::array<int, 4>> room_moves;

}  // namespace adventure
