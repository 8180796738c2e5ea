#pragma once

#include <array>
#include <string_view>

namespace adventure {

// What an entry asks of the game state before it answers.
enum class Condition { in_room, lantern_held, sword_held };

// One fixed response: the exact command, when it applies, and its page.
struct FixedResponse {
    std::string_view command;
    Condition condition;
    int room;                              // the room it answers in; 0 unless condition is in_room
    std::array<std::string_view, 5> page;  // rows in order; unused rows empty

    constexpr int row_count() const {
        int rows = 0;
        while (rows < static_cast<int>(page.size()) && !page[rows].empty()) ++rows;
        return rows;
    }
};

// The 45 responses, in the order the command handler tests them.
extern const std::array<FixedResponse, 45> fixed_responses;

// The help page, row by row from the top.
extern const std::array<std::string_view, 12> help_page;

// The inventory page: a row for each item, shown only while it is held,
// between the heading and the last row.
struct InventoryPage {
    std::array<std::string_view, 2> heading;
    std::string_view lantern;
    std::string_view sword;
    std::string_view last_row;
};
extern const InventoryPage inventory_page;

}  // namespace adventure
