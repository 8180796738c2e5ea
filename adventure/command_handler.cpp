/*
 * Reads one command through timed_line_input, normalises it and stores it in
 * GameState::command_line, which the movement and response code read. The command is then tested
 * against the word lists, a move, the fixed responses and the winning command.
 */
#include "adventure/command_handler.h"

#include <algorithm>
#include <span>

#include "adventure/command_input.h"
#include "adventure/endings.h"
#include "adventure/fixed_responses.h"
#include "adventure/key_waits.h"
#include "adventure/movement.h"
#include "adventure/responses.h"

namespace adventure {
namespace {

using WordList = std::span<const std::string_view>;
constexpr std::string_view quit_words[]{"END", "QUIT", "EXIT", "Q"};
constexpr std::string_view help_words[]{"HELP", "H"};
constexpr std::string_view inventory_words[]{"INVENTORY", "INV", "ITEMS", "I"};

// An exact match on the normalised text: "quit " becomes "QUIT" and matches, but "QUIT NOW" does
// not.
bool is_one_of(std::string_view line, WordList words) {
    return std::find(words.begin(), words.end(), line) != words.end();
}

}  // namespace

std::string normalise_command(std::string_view line) {
    std::string command{line};
    for (char& ch : command) {
        // Only ASCII a to z change; every other byte is kept as it is.
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    }
    // On an all-space line find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
    // string is erased; the next line then has an empty string to work on. Example: "  go north "
    // becomes "GO NORTH".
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
    // Help and inventory do not return, so after their pages the same command still goes through
    // try_move and show_response.
    if (is_one_of(command, help_words)) show_help(screen);
    if (is_one_of(command, inventory_words)) show_inventory(game);
    // A successful move skips the responses and the winning check.
    if (try_move(state)) return;
    show_response(game);
    // Checked after show_response has already run for the same command, and only in count_room
    // with the sword held.
    if (command == "USE SWORD" && state.has_sword == 1 && state.current_room == count_room) {
        show_ending(screen);
    }
}

void show_help(screen::Screen& screen) {
    screen.clear_screen();
    for (std::string_view row : help_page) screen.print_line(row);
    // The first key may be any key at all, Shift alone included; the keys
    // typed for the command never count, as the second wait drops them.
    screen.wait_key_press();
    wait_for_key(screen);
}

void show_inventory(Game& game) {
    screen::Screen& screen = game.screen;
    screen.clear_screen();
    for (std::string_view row : inventory_page.heading) screen.print_line(row);
    if (game.state.has_lantern == 1) screen.print_line(inventory_page.lantern);
    if (game.state.has_sword == 1) screen.print_line(inventory_page.sword);
    screen.print_line(inventory_page.last_row);
    wait_for_key(screen);
}

}  // namespace adventure
