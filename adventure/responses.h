#pragma once

#include "adventure/game.h"

namespace adventure {

// Shows the page of every fixed response that answers the command here, each
// followed by a wait for a key.
void show_response(Game& game);

}  // namespace adventure
