#pragma once

#include <string>
#include <vector>

#include "adventure/game.h"

namespace adventure {

// The framed description of a room, row by row: a frame of 72 "_", the text
// broken into rows of 72 columns (a space, the words, padding), a frame.
std::vector<std::string> room_description(int room);

// Prints the description of the current room from the cursor on.
void describe_room(Game& game);

}  // namespace adventure
