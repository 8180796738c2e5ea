#include "adventure/endings.h"

#include <string>

#include "adventure/frame_widths.h"
#include "adventure/game.h"
#include "adventure/key_waits.h"
#include "adventure/title.h"

namespace adventure {

// One paragraph broken between words; no row reaches column 80, so none wraps.
const std::array<std::string_view, 9> ending_story{
    "/ You thrust your sword into the Count's heart. He does not scream. A look of",
    "/ relief crosses his face as he dies, and his body crumbles to dust at your",
    "/ feet. His reign of terror is over. Then the ground begins to shake, and the",
    "/ manor groans as its walls start to give way around you. You race out into the",
    "/ deserted village, choking on its foul stench of decay, until you reach the",
    "/ dock and jump aboard the small ship that still waits there. As it sails away,",
    "/ you watch the island sink slowly beneath the waves, swallowed by the sea with",
    "/ all its dead. The grim Captain turns to you and asks where to take you now.",
    "/ You look back at the empty grey sea and answer: \"Home.\"",
};

// The second row ends on a comma: the screen goes on with "/ until next time."
const std::array<std::string_view, 2> time_up_story{
    "/ The walls shake and groan, then the floor collapses under you.",
    "/ You plunge into the darkness beneath, and your adventure is over,",
};

void show_ending(screen::Screen& screen) {
    screen.set_colors(foreground_colour, background_colour);
    screen.clear_screen();
    screen.print_line(std::string(wide_frame_width, '-'));
    for (std::string_view row : ending_story) screen.print_line(row);
    screen.print_line(std::string(wide_frame_width - 2, '-'));
    screen.print_line("/");
    screen.print_line("/            Thank you for playing");
    screen.print_line("/");
    screen.print_line("/" + std::string(20, ' ') + "-" + std::string(game_title) + "-");
    screen.print_line("/");
    screen.print_line("/ Until next time adventurer.");
    // The keys of the winning command are still waiting, so this passes at
    // once; the program end then drops the rest and waits for a new key.
    take_next_char(screen);
    screen.end_program();
}

void show_time_up(screen::Screen& screen) {
    screen.clear_screen();
    screen.print_line(time_up_story[0]);
    screen.print_line(time_up_story[1]);
    screen.print_line("/ until next time.");
    screen.print_line();
    screen.print_line("/ Game Over...");
    screen.present_frame();
    screen.end_program();
}

}  // namespace adventure
