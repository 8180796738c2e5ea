#include "adventure/prologue.h"

#include <string>

#include "adventure/key_waits.h"
#include "adventure/story_texts.h"

namespace adventure {
namespace {

constexpr std::size_t inner_width = 75;

// A row of the box: "|/", the text padded to the inner width, "\|".
std::string box_row(std::string_view text) {
    std::string row = "|/" + std::string(text);
    row.resize(2 + inner_width, ' ');
    return row + "\\|";
}

}  // namespace

void show_prologue(screen::Screen& screen) {
    screen.print_line();
    screen.print_line(std::string(79, '_'));
    screen.print_line(box_row(""));
    screen.print_line(box_row(" Prologue:"));
    screen.print_line(box_row(""));
    for (std::string_view line : prologue_story) screen.print_line(box_row(line));
    screen.print_line(box_row(""));
    screen.print_line(std::string(77, '_') + "\\|");
    // Keys pressed before the box was drawn count: nothing is dropped first.
    take_next_char(screen);
    take_next_char(screen);
}

}  // namespace adventure
