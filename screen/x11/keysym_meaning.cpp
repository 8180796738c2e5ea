/*
 * Turns an X key press into a KeyMeaning: a code, an entry string to type and a command.
 * key_meaning tries, in order, the program's own combinations, the table of special keys, the
 * character the keysym types, and last the raw keycode. So a combination such as Alt+Enter wins
 * over Enter's character.
 */
#include "screen/x11/keysym_meaning.h"

#include <X11/X.h>
#include <X11/keysym.h>

#include <optional>
#include <utility>

#include "screen/key_codes.h"

namespace screen {
namespace {

// Keypad keys count as their counterparts: with Num Lock on they type, with
// it off they are the editing and arrow keys.
constexpr std::pair<unsigned long, SpecialKey> special_keys[] = {
    {XK_F1, SpecialKey::f1},
    {XK_F2, SpecialKey::f2},
    {XK_F3, SpecialKey::f3},
    {XK_F4, SpecialKey::f4},
    {XK_F5, SpecialKey::f5},
    {XK_F6, SpecialKey::f6},
    {XK_F7, SpecialKey::f7},
    {XK_F8, SpecialKey::f8},
    {XK_F9, SpecialKey::f9},
    {XK_F10, SpecialKey::f10},
    {XK_F11, SpecialKey::f11},
    {XK_F12, SpecialKey::f12},
    {XK_Home, SpecialKey::home},
    {XK_KP_Home, SpecialKey::home},
    {XK_Up, SpecialKey::up},
    {XK_KP_Up, SpecialKey::up},
    {XK_Prior, SpecialKey::page_up},
    {XK_KP_Prior, SpecialKey::page_up},
    {XK_Left, SpecialKey::left},
    {XK_KP_Left, SpecialKey::left},
    {XK_Right, SpecialKey::right},
    {XK_KP_Right, SpecialKey::right},
    {XK_End, SpecialKey::end},
    {XK_KP_End, SpecialKey::end},
    {XK_Down, SpecialKey::down},
    {XK_KP_Down, SpecialKey::down},
    {XK_Next, SpecialKey::page_down},
    {XK_KP_Next, SpecialKey::page_down},
    {XK_Insert, SpecialKey::insert},
    {XK_KP_Insert, SpecialKey::insert},
    {XK_Delete, SpecialKey::del},
    {XK_KP_Delete, SpecialKey::del},
    {XK_KP_Begin, SpecialKey::keypad_centre},
    {XK_ISO_Left_Tab, SpecialKey::back_tab},
    {XK_Super_L, SpecialKey::super_left},
    {XK_Super_R, SpecialKey::super_right},
    {XK_Menu, SpecialKey::menu},
    {XK_Print, SpecialKey::print_screen},
    {XK_Sys_Req, SpecialKey::print_screen},  // Alt+Print Screen
    {XK_Shift_L, SpecialKey::shift_left},
    {XK_Shift_R, SpecialKey::shift_right},
    {XK_Control_L, SpecialKey::ctrl_left},
    {XK_Control_R, SpecialKey::ctrl_right},
    {XK_Alt_L, SpecialKey::alt_left},
    {XK_Meta_L, SpecialKey::alt_left},
    {XK_Alt_R, SpecialKey::alt_right},
    {XK_Meta_R, SpecialKey::alt_right},
    {XK_ISO_Level3_Shift, SpecialKey::alt_right},  // AltGr
    {XK_Mode_switch, SpecialKey::alt_right},
    {XK_Num_Lock, SpecialKey::num_lock},
    {XK_Caps_Lock, SpecialKey::caps_lock},
    {XK_Scroll_Lock, SpecialKey::scroll_lock},
    {XK_Pause, SpecialKey::pause},
};

// A linear search over the table's entries. A keysym not in it gives none, letting key_meaning try
// it as a character.
std::optional<SpecialKey> special_key_of(unsigned long keysym) {
    for (const auto& [sym, key] : special_keys) {
        if (sym == keysym) return key;
    }
    return std::nullopt;
}

// The character a key types: Latin-1 keysyms are their own codes; the keys
// of control characters and of the keypad have keysyms of their own.
std::optional<unsigned char> character_of(unsigned long keysym) {
    if ((keysym >= 0x20 && keysym <= 0x7e) || (keysym >= 0xa0 && keysym <= 0xff)) {
        return static_cast<unsigned char>(keysym);
    }
    // Keypad digits type their digit whatever the layout: XK_KP_5 gives '5'.
    if (keysym >= XK_KP_0 && keysym <= XK_KP_9) return '0' + (keysym - XK_KP_0);
    // clang-format off
    switch (keysym) {
        case XK_BackSpace: return key_code::backspace;
        case XK_Tab: case XK_KP_Tab: return key_code::tab;
        case XK_Return: case XK_KP_Enter: return key_code::enter;
        case XK_Escape: return key_code::escape;
        case XK_KP_Space: return ' ';
        case XK_KP_Multiply: return '*';
        case XK_KP_Add: return '+';
        case XK_KP_Separator: return ',';
        case XK_KP_Subtract: return '-';
        case XK_KP_Decimal: return '.';
        case XK_KP_Divide: return '/';
        case XK_KP_Equal: return '=';
        default: return std::nullopt;
    }
    // clang-format on
}

bool is_letter(unsigned char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }

KeyMeaning extended_key(int scan_code) { return {256 * scan_code, extended_entry(scan_code)}; }

}  // namespace

std::optional<KeyMeaning> key_meaning(unsigned long keysym, unsigned state, unsigned keycode) {
    // Ctrl and Alt are read from the state at the press, which the caller passes before it drops
    // Ctrl for the lookup.
    const bool ctrl = (state & ControlMask) != 0;
    const bool alt = (state & Mod1Mask) != 0;
    // With Ctrl the Pause key is Break.
    if (keysym == XK_Break || (keysym == XK_Pause && ctrl) || (keysym == XK_F4 && alt)) {
        // Break, Ctrl+Pause and Alt+F4 all end the program, with code 0 and no entry, before the
        // special table can make Pause a pause.
        return KeyMeaning{0, "", KeyCommand::end_program};
    }
    // Checked before the character lookup, where Enter would give key_code::enter.
    if ((keysym == XK_Return || keysym == XK_KP_Enter) && alt) {
        return KeyMeaning{0, "", KeyCommand::toggle_full_screen};
    }
    if (auto key = special_key_of(keysym)) {
        const SpecialKeyCodes codes = codes_of(*key);
        // A special key with a scan code gets its extended entry; one without gets an empty entry
        // and so types nothing. Only Pause carries a command.
        return KeyMeaning{codes.event_code, codes.scan_code ? extended_entry(*codes.scan_code) : "",
                          *key == SpecialKey::pause ? KeyCommand::pause : KeyCommand::none};
    }
    if (auto ch = character_of(keysym)) {
        // Ctrl with a letter keeps the letter as the code but types its control character. 'a'
        // (0x61) and 'A' (0x41) both enter 0x61 & 0x1f = 0x01. Ctrl with a digit or sign types it
        // unchanged.
        const char entry = ctrl && is_letter(*ch) ? static_cast<char>(*ch & 0x1f) : static_cast<char>(*ch);
        return KeyMeaning{*ch, std::string(1, entry)};
    }
    constexpr unsigned first_keycode = 8;  // X's keycodes start here, at the PC's reserved 0
    // Keycode 8 and below give none, so no meaning has a scan code of 0 or below.
    if (keycode <= first_keycode) return std::nullopt;
    // Anything else is taken by position: keycode 38 gives scan code 30 and event code 256 × 30 =
    // 7680.
    return extended_key(static_cast<int>(keycode - first_keycode));
}

}  // namespace screen
