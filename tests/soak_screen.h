#pragma once

#include <optional>
#include <string>
#include <vector>

namespace adventure_test {

// What the soak reads from a screen of 30 rows (trailing spaces removed).

// A room's screen, read from the screen alone.
struct LocationShown {
    int room = 0;                      // whose description stands from row 20; 0: none does
    std::string compass;               // the marks shown, among "NESW" in that order
    std::string prompt_row;            // the row below the description: prompt and echo
    std::optional<int> clock_seconds;  // the clock in row 2, in seconds
};
LocationShown read_location(const std::vector<std::string>& rows);

bool shows_prologue(const std::vector<std::string>& rows);
bool shows_victory(const std::vector<std::string>& rows);
bool shows_time_up(const std::vector<std::string>& rows);

}  // namespace adventure_test
