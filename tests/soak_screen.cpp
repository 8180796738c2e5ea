/*
 * Reads a whole frame of rows back into the facts the soak compares with its model: which room's
 * description stands between the two frames from row 20, the compass marks, the prompt row under
 * the description and the clock in row 2. The three screens that end or open a game are told by a
 * handful of fixed rows each. A room is named by matching the description's text against every
 * room's own description, joined the same way and kept in a map built on the first call. The
 * functions take a full frame and index fixed rows directly.
 */
#include "tests/soak_screen.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "adventure/endings.h"
#include "adventure/game.h"
#include "adventure/room_description.h"

namespace adventure_test {
namespace {

// The frame row above and below a room description; read_location looks for it at row 20 and again
// further down.
const std::string description_frame(72, '_');

// A description's text rows as one text, trailing spaces removed.
std::string joined(std::vector<std::string>::const_iterator first,
                   std::vector<std::string>::const_iterator last) {
    // Each row is trimmed and ends in "\n", so "AB  " and "C" give "AB\nC\n"; a row of only spaces
    // has no non-space, npos + 1 wraps to 0, and it becomes empty.
    std::string text;
    for (auto row = first; row != last; ++row) {
        std::string trimmed = *row;
        trimmed.erase(trimmed.find_last_not_of(' ') + 1);
        text += trimmed + "\n";
    }
    return text;
}

// Returns 0 when the text matches no room; the first and last description rows are dropped from
// each key so that the keys hold what stands between the frames, and if two rooms had the same
// text, emplace keeps the lower number.
int room_described(const std::string& text_rows) {
    static const std::map<std::string, int> rooms = [] {
        std::map<std::string, int> rooms;
        for (int room = 1; room <= adventure::room_count; ++room) {
            const std::vector<std::string> rows = adventure::room_description(room);
            rooms.emplace(joined(rows.begin() + 1, rows.end() - 1), room);
        }
        return rooms;
    }();
    auto found = rooms.find(text_rows);
    return found == rooms.end() ? 0 : found->second;
}

// Columns count from 1; rows lose their trailing spaces, so a row shorter than the column holds no
// mark there, e.g. column 39 needs 39 characters and reads row[38].
bool has(const std::string& row, std::size_t column, char mark) {
    return row.size() >= column && row[column - 1] == mark;
}

// The part before the colon counts 60 seconds each: "[  1440: 0  ]" gives 1440 * 60 + 0 = 86400,
// and "[  1439:58  ]" gives 86398; stoi skips the leading spaces and stops at the trailing ones.
std::optional<int> clock_seconds(const std::string& row) {
    const auto open = row.find('['), colon = row.find(':'), close = row.find(']');
    if (open == std::string::npos || colon == std::string::npos || close == std::string::npos) {
        return std::nullopt;
    }
    return std::stoi(row.substr(open + 1, colon - open - 1)) * 60 +
           std::stoi(row.substr(colon + 1, close - colon - 1));
}

}  // namespace

// Without the top frame on row 20, a bottom frame, or a row under it, the result stays at room 0,
// no compass, no prompt and no clock.
LocationShown read_location(const std::vector<std::string>& rows) {
    LocationShown shown;
    if (rows[19] != description_frame) return shown;
    auto bottom = std::find(rows.begin() + 20, rows.end(), description_frame);
    if (bottom == rows.end() || bottom + 1 == rows.end()) return shown;
    shown.room = room_described(joined(rows.begin() + 20, bottom));
    // Row, column and mark of each direction, in the order north, east, south, west.
    constexpr std::tuple<int, std::size_t, char> marks[]{
        {14, 39, 'N'}, {15, 41, 'E'}, {16, 39, 'S'}, {15, 37, 'W'}};
    // Rows are numbered from 1 in the table, hence row - 1; marks are added in table order, so the
    // compass reads as a subsequence of "NESW".
    for (auto [row, column, mark] : marks) {
        if (has(rows[row - 1], column, mark)) shown.compass += mark;
    }
    shown.prompt_row = *(bottom + 1);
    shown.clock_seconds = clock_seconds(rows[1]);
    return shown;
}

bool shows_prologue(const std::vector<std::string>& rows) {
    return rows[0].empty() && rows[1] == std::string(79, '_') && rows[3].starts_with("|/ Prologue:") &&
           rows[14] == std::string(77, '_') + "\\|" && rows[15].empty();
}

bool shows_victory(const std::vector<std::string>& rows) {
    return rows[0] == std::string(79, '-') && rows[1] == adventure::ending_story[0] &&
           rows[12] == "/            Thank you for playing" &&
           rows[14] == "/                    -The Zuzara Of Korvanth - Ashgrave-" &&
           rows[16] == "/ Until next time adventurer." && rows[17].empty();
}

// Indexes 5 to 28 must be empty; row 30 is left out, where the program end shows its key prompt.
bool shows_time_up(const std::vector<std::string>& rows) {
    const std::vector<std::string> top{std::string(adventure::time_up_story[0]),
                                       std::string(adventure::time_up_story[1]), "/ until next time.", "",
                                       "/ Game Over..."};
    return std::equal(top.begin(), top.end(), rows.begin()) &&
           std::all_of(rows.begin() + 5, rows.begin() + 29,
                       [](const std::string& row) { return row.empty(); });
}

}  // namespace adventure_test
