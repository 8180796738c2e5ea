/*
 * Draws the top of each turn's screen. draw_header clears the screen, leaves three empty rows, and
 * calls title_banner for the castle and title. It then calls draw_compass, which marks the current
 * room's exits by searching that room's exit text in GameState::room_exits. main_loop calls
 * draw_header before each room description, so the compass always matches current_room as it
 * stands after the last command.
 */
#include "adventure/header.h"

#include <string>

#include "adventure/frame_widths.h"
#include "adventure/title.h"

namespace adventure {
namespace {

constexpr std::string_view castle[] = {
    R"(                           /\                 /\    )",
    R"(                          /__\   /\_____/\   /__\   )",
    R"(                          |. |_=_|. . . .|_=_|. |   )",
    R"(                          |. |. .|  _T_  |. .|. |   )",
    R"(                          |. |   | | | | |   |. |   )",
    R"(                        __|__|___|_|_|_|_|___|__|__ )",
    R"(                       / ........ /   / .......... \)",
};

// The compass's middle row: the west arm, W, the centre, E, the east arm.
constexpr std::string_view west_arm = "*---------------------------------* ";
constexpr std::string_view centre = " + ";
constexpr std::string_view east_arm = " *------------------------------------*";
// The middle row must fill exactly one screen row, so its line break moves the cursor down only
// once; changing an arm's length breaks the build.
static_assert(west_arm.size() + 1 + centre.size() + 1 + east_arm.size() == compass_width);

bool names(std::string_view exits, std::string_view direction) {
    // A substring search: any exit text that contains "NORTH" anywhere lights N.
    return exits.find(direction) != std::string_view::npos;
}

}  // namespace

void draw_header(Game& game) {
    screen::Screen& screen = game.screen;
    screen.clear_screen();
    // Rows 1 to 3 stay empty, so title_banner begins at row 4.
    for (int row = 1; row <= 3; ++row) screen.print_line();
    title_banner(screen);
    draw_compass(game);
    screen.print_line();
    screen.print_line("If you are stuck just type HELP.");
    screen.print_line();
}

void title_banner(screen::Screen& screen) {
    screen.print_line(std::string(51, ' '));
    for (std::string_view row : castle) screen.print_line(row);
    screen.print_line();
    screen.print_line(std::string(16, ' ') + std::string(game_title) + "!");
}

void draw_compass(Game& game) {
    screen::Screen& screen = game.screen;
    // room_index stops the program through screen::expects if current_room lies outside 1 to 120.
    std::string_view exits = game.state.room_exits[room_index(game.state.current_room)];
    const std::string margin(38, ' ');

    screen.print_text(margin);
    screen.print_line(names(exits, "NORTH") ? "N" : "");
    // The middle row fills the screen's width; its line break moves down just once.
    screen.print_text(west_arm);
    // A space when there is no exit keeps the row's width fixed, so the east arm never shifts; the
    // N and S rows print nothing, as nothing follows them.
    screen.print_text(names(exits, "WEST") ? "W" : " ");
    screen.print_text(centre);
    screen.print_text(names(exits, "EAST") ? "E" : " ");
    screen.print_line(east_arm);
    screen.print_text(margin);
    screen.print_line(names(exits, "SOUTH") ? "S" : "");
}

}  // namespace adventure
