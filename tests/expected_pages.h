#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "adventure/endings.h"
#include "adventure/fixed_responses.h"
#include "adventure/prologue.h"
#include "screen/page.h"

namespace adventure_test {

// The help and inventory pages, row by row from the top, as the player must
// see them.
inline const std::vector<std::string> help_page{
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
};

inline const std::vector<std::string> inventory_page{
    "INVENTORY...",
    "",
    "/ Lantern / An old dented tin lantern to vanquish the darkness.",
    "/ Sword / Crafted out of only the finest steel in the region.",
    "PRESS ANY KEY...",
};

// A page's rows from the top, the rest of the screen empty.
inline std::vector<std::string> page_screen(std::vector<std::string> rows) {
    rows.resize(screen::rows, "");
    return rows;
}

// The page of a fixed response, the rest of the screen empty.
inline std::vector<std::string> response_screen(const adventure::FixedResponse& response) {
    return page_screen({response.page.begin(), response.page.begin() + response.row_count()});
}

// The whole screen while the prologue waits for its keys.
inline std::vector<std::string> prologue_screen() {
    const std::string bar = "|/" + std::string(75, ' ') + "\\|";
    std::vector<std::string> rows{
        "", std::string(79, '_'), bar, "|/ Prologue:" + std::string(65, ' ') + "\\|", bar};
    for (std::string_view line : adventure::prologue_story) {
        std::string row = "|/" + std::string(line);
        row.resize(77, ' ');
        rows.push_back(row + "\\|");
    }
    rows.push_back(bar);
    rows.push_back(std::string(77, '_') + "\\|");
    rows.resize(screen::rows, "");
    return rows;
}

// The whole screen after the victory, with the program end's prompt.
inline std::vector<std::string> victory_screen() {
    std::vector<std::string> rows{std::string(79, '-')};
    rows.insert(rows.end(), adventure::ending_story.begin(), adventure::ending_story.end());
    rows.insert(rows.end(), {
                                std::string(77, '-'),
                                "/",
                                "/            Thank you for playing",
                                "/",
                                "/                    -The Zuzara Of Korvanth - Ashgrave-",
                                "/",
                                "/ Until next time adventurer.",
                            });
    rows.resize(screen::rows - 1, "");
    rows.push_back("Press any key to continue");
    return rows;
}

}  // namespace adventure_test
