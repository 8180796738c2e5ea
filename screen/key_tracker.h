#pragma once

#include <optional>
#include <string>
#include <vector>

#include "screen/key_codes.h"

namespace screen {

// What one key press puts into the two queues; an empty entry adds nothing to
// the type-ahead buffer.
struct KeyPress {
    int code;
    std::string entry;
};

// Turns the keys a window reports into key codes, and gives every release the
// code of its own press: windows report a release by the character it would
// type now, which differs from the press when Shift or Ctrl was let go first.
// Window thread only.
class KeyTracker {
public:
    // `ch` is the character as the window reports it: shifted, or a control
    // character while Ctrl is held.
    KeyPress press_character(unsigned char ch, bool shift, bool ctrl);
    KeyPress press_special(SpecialKey key);
    // The code of the press that this release ends; none when that key is not down.
    std::optional<int> release_character(unsigned char ch, bool ctrl);
    std::optional<int> release_special(SpecialKey key);

private:
    struct DownKey {
        int physical_key;
        int code;
    };
    void remember(int physical_key, int code);
    std::optional<int> forget(int physical_key);

    std::vector<DownKey> down_;
};

}  // namespace screen
