/*
 * Builds a room's framed description from room_texts, wrapped to the frame width, and prints it
 * from the cursor on.
 */
#include "adventure/room_description.h"

#include "adventure/frame_widths.h"
#include "adventure/room_texts.h"
#include "adventure/word_wrap.h"

namespace adventure {

std::vector<std::string> room_description(int room) {
    const std::string frame(description_width, '_');
    std::vector<std::string> rows{frame};
    // Wrapping at one less than the frame width leaves room for the leading space, so every padded
    // row is exactly description_width characters long.
    for (std::string_view words : wrap_words(room_texts[room_index(room)], description_width - 1)) {
        std::string row = " " + std::string(words);
        row.resize(description_width, ' ');
        rows.push_back(row);
    }
    rows.push_back(frame);
    return rows;
}

void describe_room(Game& game) {
    for (const std::string& row : room_description(game.state.current_room)) {
        game.screen.print_line(row);
    }
}

}  // namespace adventure
