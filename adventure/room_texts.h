#pragma once

#include <string_view>

#include "adventure/game.h"

namespace adventure {

// The prose of every room as one paragraph of sentences, words separated by
// single spaces; describe_room breaks it into rows of at most 71 characters.
// Indexed by room number, 1 to 120; entry 0 is unused and empty.
extern const RoomTable<std::string_view> room_texts;

}  // namespace adventure
