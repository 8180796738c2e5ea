#include "screen/key_codes.h"

#include <array>
#include <utility>

namespace screen {
namespace {

// Function, arrow and editing keys give 256 times their PC scan code and put
// that scan code into the type-ahead buffer. Keys of the later PC keyboards
// do the same with the scan code that follows their E0 prefix: keypad 5
// without Num Lock 76, Shift+Tab 15, the Windows keys 91 and 92, Menu 93,
// Print Screen 55. Modifier and lock keys alone, and Pause, give an event
// code above the character range and no type-ahead entry.
constexpr SpecialKeyCodes extended(int scan) { return {256 * scan, scan}; }
constexpr SpecialKeyCodes event_only(int code) { return {code, std::nullopt}; }
constexpr int modifier_base = 0x10000;  // above every character and 256 times every scan code

constexpr std::array<std::pair<SpecialKey, SpecialKeyCodes>, special_key_count> table{{
    {SpecialKey::f1, extended(59)},
    {SpecialKey::f2, extended(60)},
    {SpecialKey::f3, extended(61)},
    {SpecialKey::f4, extended(62)},
    {SpecialKey::f5, extended(63)},
    {SpecialKey::f6, extended(64)},
    {SpecialKey::f7, extended(65)},
    {SpecialKey::f8, extended(66)},
    {SpecialKey::f9, extended(67)},
    {SpecialKey::f10, extended(68)},
    {SpecialKey::f11, extended(133)},
    {SpecialKey::f12, extended(134)},
    {SpecialKey::home, extended(71)},
    {SpecialKey::up, extended(72)},
    {SpecialKey::page_up, extended(73)},
    {SpecialKey::left, extended(75)},
    {SpecialKey::right, extended(77)},
    {SpecialKey::end, extended(79)},
    {SpecialKey::down, extended(80)},
    {SpecialKey::page_down, extended(81)},
    {SpecialKey::insert, extended(82)},
    {SpecialKey::del, extended(83)},
    {SpecialKey::keypad_centre, extended(76)},
    {SpecialKey::back_tab, extended(15)},
    {SpecialKey::super_left, extended(91)},
    {SpecialKey::super_right, extended(92)},
    {SpecialKey::menu, extended(93)},
    {SpecialKey::print_screen, extended(55)},
    {SpecialKey::shift_left, event_only(modifier_base + 1)},
    {SpecialKey::shift_right, event_only(modifier_base + 2)},
    {SpecialKey::ctrl_left, event_only(modifier_base + 3)},
    {SpecialKey::ctrl_right, event_only(modifier_base + 4)},
    {SpecialKey::alt_left, event_only(modifier_base + 5)},
    {SpecialKey::alt_right, event_only(modifier_base + 6)},
    {SpecialKey::num_lock, event_only(modifier_base + 7)},
    {SpecialKey::caps_lock, event_only(modifier_base + 8)},
    {SpecialKey::scroll_lock, event_only(modifier_base + 9)},
    {SpecialKey::pause, event_only(modifier_base + 10)},
}};

constexpr bool rows_follow_enum_order() {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (static_cast<std::size_t>(table[i].first) != i) return false;
    }
    return true;
}
static_assert(rows_follow_enum_order(), "the table is indexed by SpecialKey");

}  // namespace

SpecialKeyCodes codes_of(SpecialKey key) { return table[static_cast<std::size_t>(key)].second; }

std::string extended_entry(int scan_code) { return std::string{'\0', static_cast<char>(scan_code)}; }

}  // namespace screen
