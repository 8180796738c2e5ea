#pragma once

#include "adventure/game.h"

namespace adventure {

// When the command names a direction in which the current room has an exit,
// moves there and returns true; otherwise changes nothing.
bool try_move(GameState& state);

}  // namespace adventure
