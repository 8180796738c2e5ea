#pragma once

#include <string>
#include <string_view>

#include "adventure/game.h"

namespace adventure {

// Prints the prompt, reads one command and carries it out: quit, help,
// inventory, a move, the fixed responses, the winning command, in that order.
void handle_command(Game& game);

// Upper-cases a to z, then drops trailing and then leading spaces.
std::string normalise_command(std::string_view line);

// The help page; returns after two key presses, the first of any key.
void show_help(screen::Screen& screen);
// The inventory page; returns after one key press.
void show_inventory(Game& game);

}  // namespace adventure
