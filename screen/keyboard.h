#pragma once

#include <bitset>
#include <map>
#include <set>

#include "screen/key_meaning.h"
#include "screen/window_side.h"

namespace screen {

// Feeds the presses and releases of the window's keys into the Screen, one
// ordered stream, keys known by the window's key numbers. A release carries
// the code of its key's last press, whatever the modifiers do meanwhile.
// Pause holds the game until the next key press, which reaches no queue, nor
// does its release. Window thread only.
class Keyboard {
public:
    explicit Keyboard(WindowSide& window_side) : window_side_(window_side) {}

    // A key went down, or repeats while held (a press each time, no release
    // between). Returns what the window itself must do: toggle full screen,
    // end the program, or nothing.
    KeyCommand press(unsigned key, const KeyMeaning& meaning);
    void release(unsigned key);
    // The window lost the keyboard: releases of the keys down now go elsewhere.
    void forget_keys_down();
    // Keys down, by key number, 0 to 255.
    using KeysDown = std::bitset<256>;
    // The keys down now, as X tells when the window gets the pointer or the
    // keyboard back: a key held here but up there was let go elsewhere. Its
    // release reaches the queue late, as it would have come, and its next
    // press is a new one. A key still down goes on repeating.
    void keys_down_now(const KeysDown& down);

private:
    void swallow(unsigned key);

    WindowSide& window_side_;
    std::map<unsigned, int> down_;  // key → code of its last press
    std::set<unsigned> swallowed_;  // down, but reaching no queue
    bool paused_ = false;
};

}  // namespace screen
