#pragma once

#include <string>

namespace screen {

// What a key means beyond the two queues: the keys that the runtime itself
// answers.
enum class KeyCommand {
    none,
    pause,               // Pause: hold the game until the next key
    toggle_full_screen,  // Alt+Enter
    end_program,         // Ctrl+Break, Alt+F4
};

// One key press as the runtime takes it: its key-event code, its type-ahead
// entry (empty for none) and its command. Keys that end the program or toggle
// full screen reach no queue and have no code; every other code is not 0.
struct KeyMeaning {
    int code = 0;
    std::string entry;
    KeyCommand command = KeyCommand::none;
};

}  // namespace screen
