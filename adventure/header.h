#pragma once

#include "adventure/game.h"

namespace adventure {

// Clears the screen and draws rows 1 to 19: the castle, the title row, the
// compass of the current room and the hint; the cursor ends at row 20.
void draw_header(Game& game);
// Rows 4 to 13: a row of spaces, the castle picture, an empty row, the title.
void title_banner(screen::Screen& screen);
// Rows 14 to 16: N, W, E and S for the exits of the current room.
void draw_compass(Game& game);

}  // namespace adventure
