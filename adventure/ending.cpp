#include "adventure/ending.h"

#include <string>

#include "adventure/key_waits.h"
#include "adventure/story_texts.h"

namespace adventure {

void show_ending(screen::Screen& screen) {
    screen.set_colors(15, 0);
    screen.clear_screen();
    screen.print_line(std::string(79, '-'));
    for (std::string_view row : ending_story) screen.print_line(row);
    screen.print_line(std::string(77, '-'));
    screen.print_line("/");
    screen.print_line("/            Thank you for playing");
    screen.print_line("/");
    screen.print_line("/                    -The Zuzara Of Korvanth - Ashgrave-");
    screen.print_line("/");
    screen.print_line("/ Until next time adventurer.");
    // The keys of the winning command are still waiting, so this passes at
    // once; the program end then drops the rest and waits for a new key.
    take_next_char(screen);
    screen.end_program();
}

}  // namespace adventure
