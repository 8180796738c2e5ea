#pragma once

#include <optional>

#include "screen/key_meaning.h"

namespace screen {

// The meaning of a press of the X key `keycode`, given its keysym looked up
// with every modifier but Ctrl, and the modifier state (X's mask) at the
// press. Characters are taken as typed (Shift, Caps Lock, Num Lock and the
// layout applied); Ctrl with a letter gives the letter's code and its control
// character as the entry. A key that neither types a character nor has a
// place in the table of special keys gives 256 times its own key number (X's
// keycode less 8: the PC scan code, for the keys of the main block), with the
// matching extended entry. None for X's reserved keycode 8, which no key
// sends.
std::optional<KeyMeaning> key_meaning(unsigned long keysym, unsigned state, unsigned keycode);

}  // namespace screen
