#include "tests/game_run.h"

#include "adventure/room_description.h"
#include "adventure/room_exits.h"

namespace adventure_test {

adventure::GameState GameRun::start_state(screen::Screen& screen, int room) {
    adventure::GameState state;
    state.current_room = room;
    state.has_lantern = 1;
    state.has_sword = 1;
    state.clock_minutes = 1440;
    state.clock_total_seconds = 86400;
    adventure::fill_room_exits(state);
    screen.set_screen_mode();
    screen.set_colors(15, 0);
    state.clock_deadline = screen.clock_reading(0.001) + 86400;
    return state;
}

std::string GameRun::text(int first, int last) {
    const std::vector<std::string> all = rows();
    return lines({all.begin() + (first - 1), all.begin() + last});
}

std::string lines(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows) text += row + "\n";
    return text;
}

std::vector<std::string> location_rows(int room) {
    std::vector<std::string> rows = adventure::room_description(room);
    for (std::string& row : rows) row.erase(row.find_last_not_of(' ') + 1);
    rows.push_back(">");
    return rows;
}

}  // namespace adventure_test
