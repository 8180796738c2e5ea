#pragma once

#include <optional>
#include <string>

namespace screen {

// Codes of the key-event queue for keys that are not plain characters.
// A press gives the code, its release the negated code.
namespace key_code {
constexpr int backspace = 8;
constexpr int tab = 9;
constexpr int enter = 13;
constexpr int escape = 27;
}  // namespace key_code

// The keys of a PC keyboard apart from those that type a character.
// clang-format off
enum class SpecialKey {
    f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
    home, up, page_up, left, right, end, down, page_down, insert, del,
    keypad_centre, back_tab, super_left, super_right, menu, print_screen,
    shift_left, shift_right, ctrl_left, ctrl_right, alt_left, alt_right,
    num_lock, caps_lock, scroll_lock, pause,
};
// clang-format on
constexpr int special_key_count = static_cast<int>(SpecialKey::pause) + 1;

// What a press of a special key puts into the two queues.
struct SpecialKeyCodes {
    int event_code;                // key-event queue
    std::optional<int> scan_code;  // type-ahead entry: zero character, then this
};

SpecialKeyCodes codes_of(SpecialKey key);

// The type-ahead entry of an extended key: a zero character and the scan code.
std::string extended_entry(int scan_code);

}  // namespace screen
