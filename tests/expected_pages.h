#pragma once

#include <string>
#include <vector>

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

}  // namespace adventure_test
