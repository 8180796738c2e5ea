#include "adventure/header.h"

#include <string>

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

bool names(std::string_view exits, std::string_view direction) {
    return exits.find(direction) != std::string_view::npos;
}

}  // namespace

void draw_header(Game& game) {
    screen::Screen& screen = game.screen;
    screen.clear_screen();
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
    screen.print_line("                The Zuzara Of Korvanth - Ashgrave!");
}

void draw_compass(Game& game) {
    screen::Screen& screen = game.screen;
    std::string_view exits = game.state.room_exits[game.state.current_room];
    const std::string margin(38, ' ');

    screen.print_text(margin);
    screen.print_line(names(exits, "NORTH") ? "N" : "");
    // The middle row is exactly 80 columns; its line break moves down just once.
    screen.print_text("*---------------------------------* ");
    screen.print_text(names(exits, "WEST") ? "W" : " ");
    screen.print_text(" + ");
    screen.print_text(names(exits, "EAST") ? "E" : " ");
    screen.print_line(" *------------------------------------*");
    screen.print_text(margin);
    screen.print_line(names(exits, "SOUTH") ? "S" : "");
}

}  // namespace adventure
