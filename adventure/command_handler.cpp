#include "adventure/command_handler.h"

#include <algorithm>
#include <span>

#include "adventure/command_input.h"
#include "adventure/ending.h"
#include "adventure/key_waits.h"
#include "adventure/movement.h"
#include "adventure/responses.h"

namespace adventure {
namespace {

using WordList = std::span<const std::string_view>;
constexpr std::string_view quit_words[]{"END", "QUIT", "EXIT", "Q"};
constexpr std::string_view help_words[]{"HELP", "H"};
constexpr std::string_view inventory_words[]{"INVENTORY", "INV", "ITEMS", "I"};

bool is_one_of(std::string_view line, WordList words) {
    return std::find(words.begin(), words.end(), line) != words.end();
}

}  // namespace

std::string normalise_command(std::string_view line) {
    std::string command{line};
    for (char& ch : command) {
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    }
    command.erase(command.find_last_not_of(' ') + 1);
    command.erase(0, command.find_first_not_of(' '));
    return command;
}

void handle_command(Game& game) {
    screen::Screen& screen = game.screen;
    GameState& state = game.state;
    screen.print_text("> ");
    state.command_line = normalise_command(timed_line_input(game));
    const std::string& command = state.command_line;

    if (is_one_of(command, quit_words)) screen.end_program();
    if (is_one_of(command, help_words)) show_help(screen);
    if (is_one_of(command, inventory_words)) show_inventory(game);
    if (try_move(state)) return;
    show_response(game);
    if (command == "USE SWORD" && state.has_sword == 1 && state.current_room == 119) {
        show_ending(screen);
    }
}

void show_help(screen::Screen& screen) {
    screen.clear_screen();
    for (std::string_view row : {
             "HERE ARE SOME BASIC COMMANDS THAT CAN BE USED IN THE GAME...",
             "",
             "NORTH, EAST ,SOUTH, AND WEST - MOVE TO AN AVAILABLE LOCATION",
             "EXAMINE (OBJECT)             - EXAMINE AN OBJECT",
             "USE (OBJECT)                 - USE AN OBJECT",
             "TAKE (OBJECT)                - TAKE OR MOVE AN OBJECT",
             "TALK                         - TALK TO SOMEONE",
             "INVENTORY                    - VIEW YOUR INVENTORY",
             "HELP                         - VIEW THIS SCREEN",
             "END                          - END GAME",
             "",
             "PRESS ANY KEY...",
         }) {
        screen.print_line(row);
    }
    // The first key may be any key at all, Shift alone included; the keys
    // typed for the command never count, as the second wait drops them.
    screen.wait_key_press();
    wait_for_key(screen);
}

void show_inventory(Game& game) {
    screen::Screen& screen = game.screen;
    screen.clear_screen();
    screen.print_line("INVENTORY...");
    screen.print_line();
    if (game.state.has_lantern == 1) {
        screen.print_line("/ Lantern / An old dented tin lantern to vanquish the darkness.");
    }
    if (game.state.has_sword == 1) {
        screen.print_line("/ Sword / Crafted out of only the finest steel in the region.");
    }
    screen.print_line("PRESS ANY KEY...");
    wait_for_key(screen);
}

}  // namespace adventure
