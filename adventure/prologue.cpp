#include "adventure/prologue.h"

#include <string>

#include "adventure/frame_widths.h"
#include "adventure/key_waits.h"
#include "screen/expects.h"

namespace adventure {
namespace {

// Between the box's "|/" and "\|".
constexpr std::size_t inner_width = wide_frame_width - 4;

// A row of the box: "|/", the text padded to the inner width, "\|".
std::string box_row(std::string_view text) {
    screen::expects(text.size() <= inner_width, "a prologue line that fits its box");
    std::string row = "|/" + std::string(text);
    row.resize(2 + inner_width, ' ');
    return row + "\\|";
}

}  // namespace

// One paragraph broken between words; the box pads each line to 75 characters.
const std::array<std::string_view, 8> prologue_story{
    "After a long journey at sea, you finally reach the island where the Count",
    "is said to hide. A thick fog is rising from the black water as your boat",
    "nears the shore. Once this was a thriving fishing village, a place where",
    "families lived their lives in peace. Then the Count took hold of it. One",
    "by one the people disappeared, the livestock vanished from the fields, and",
    "in their place a vast army of the undead has grown. You have hunted him",
    "across the known world for years, but this time he cannot escape. His end",
    "is at hand.",
};

void show_prologue(screen::Screen& screen) {
    screen.print_line();
    screen.print_line(std::string(wide_frame_width, '_'));
    screen.print_line(box_row(""));
    screen.print_line(box_row(" Prologue:"));
    screen.print_line(box_row(""));
    for (std::string_view line : prologue_story) screen.print_line(box_row(line));
    screen.print_line(box_row(""));
    screen.print_line(std::string(wide_frame_width - 2, '_') + "\\|");
    // Keys pressed before the box was drawn count: nothing is dropped first.
    take_next_char(screen);
    take_next_char(screen);
}

}  // namespace adventure
