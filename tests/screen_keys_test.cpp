// Keys: the meaning of each key of the keyboard, presses and releases as one
// stream with Pause and the runtime's own keys, and the two queues that the
// game reads.

#include <gtest/gtest.h>
// After GoogleTest, whose names X's macros would take.
#include <X11/X.h>
#include <X11/keysym.h>

#include <optional>
#include <set>
#include <string>

#include "screen/headless.h"
#include "screen/key_codes.h"
#include "screen/keyboard.h"
#include "screen/screen.h"
#include "screen/x11/keysym_meaning.h"

namespace screen {
namespace {

// The queues need no waits, so the Screen runs on the test's own thread.
class KeyQueues : public ::testing::Test {
protected:
    // A key pressed and released, as the keyboard gives it.
    void tap_special(SpecialKey key) {
        const SpecialKeyCodes codes = codes_of(key);
        window.press_key(codes.event_code, codes.scan_code ? extended_entry(*codes.scan_code) : "");
        window.release_key(codes.event_code);
    }

    // Everything waiting in the two queues.
    std::vector<int> events() {
        std::vector<int> taken;
        while (int code = screen.read_key_event()) taken.push_back(code);
        return taken;
    }
    std::vector<std::string> entries() {
        std::vector<std::string> taken;
        for (std::string entry; !(entry = screen.read_char()).empty();) taken.push_back(entry);
        return taken;
    }

    ManualSystem system;
    Screen screen{system};
    WindowSide window{screen};
};

TEST_F(KeyQueues, ExtendedKeysGiveScanCodeTimes256AndAZeroCharacterEntry) {
    struct Case {
        SpecialKey key;
        int code;
        int scan;
    };
    const Case cases[] = {
        {SpecialKey::f1, 15104, 59},   {SpecialKey::f2, 15360, 60},        {SpecialKey::f3, 15616, 61},
        {SpecialKey::f4, 15872, 62},   {SpecialKey::f5, 16128, 63},        {SpecialKey::f6, 16384, 64},
        {SpecialKey::f7, 16640, 65},   {SpecialKey::f8, 16896, 66},        {SpecialKey::f9, 17152, 67},
        {SpecialKey::f10, 17408, 68},  {SpecialKey::f11, 34048, 133},      {SpecialKey::f12, 34304, 134},
        {SpecialKey::home, 18176, 71}, {SpecialKey::up, 18432, 72},        {SpecialKey::page_up, 18688, 73},
        {SpecialKey::left, 19200, 75}, {SpecialKey::right, 19712, 77},     {SpecialKey::end, 20224, 79},
        {SpecialKey::down, 20480, 80}, {SpecialKey::page_down, 20736, 81}, {SpecialKey::insert, 20992, 82},
        {SpecialKey::del, 21248, 83},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        tap_special(c.key);
        EXPECT_EQ(screen.read_char(), (std::string{'\0', static_cast<char>(c.scan)}));
        EXPECT_EQ(screen.read_char(), "");
        EXPECT_EQ(screen.read_key_event(), c.code);
        EXPECT_EQ(screen.read_key_event(), -c.code);
        EXPECT_EQ(screen.read_key_event(), 0);
    }
}

TEST_F(KeyQueues, ModifierAndLockKeysAloneGiveEventsButNoEntry) {
    const SpecialKey modifiers[] = {SpecialKey::shift_left, SpecialKey::shift_right, SpecialKey::ctrl_left,
                                    SpecialKey::ctrl_right, SpecialKey::alt_left,    SpecialKey::alt_right,
                                    SpecialKey::num_lock,   SpecialKey::caps_lock,   SpecialKey::scroll_lock,
                                    SpecialKey::pause};
    std::set<int> codes;
    for (SpecialKey key : modifiers) {
        tap_special(key);
        EXPECT_EQ(screen.read_char(), "");
        int code = screen.read_key_event();
        EXPECT_GT(code, 255);  // outside the character range
        EXPECT_EQ(screen.read_key_event(), -code);
        codes.insert(code);
    }
    EXPECT_EQ(codes.size(), std::size(modifiers));
}

TEST(KeyCodes, EverySpecialKeyHasACodeOfItsOwn) {
    std::set<int> codes;
    for (int key = 0; key < special_key_count; ++key) {
        int code = codes_of(static_cast<SpecialKey>(key)).event_code;
        EXPECT_GT(code, 255) << "key " << key;
        codes.insert(code);
    }
    EXPECT_EQ(codes.size(), static_cast<std::size_t>(special_key_count));
}

// X's key numbers of a few keys on the usual PC keyboard map.
constexpr unsigned key_a = 38, key_b = 56, key_space = 65, key_enter = 36, key_pause = 127;

TEST(KeyMeaning, EveryKeyOfThePcKeyboardHasACodeAndTheRightEntry) {
    struct Case {
        const char* what;
        unsigned long keysym;
        unsigned state;
        unsigned keycode;
        int code;
        std::string entry;
        KeyCommand command = KeyCommand::none;
    };
    const std::string nul(1, '\0');
    const Case cases[] = {
        {"letter", XK_a, 0, key_a, 'a', "a"},
        {"capital (Shift or Caps Lock applied)", XK_A, ShiftMask, key_a, 'A', "A"},
        {"Ctrl with a letter: the letter, its control character", XK_c, ControlMask, 54, 'c', "\x03"},
        {"Ctrl+Shift with a letter", XK_C, ControlMask | ShiftMask, 54, 'C', "\x03"},
        {"Ctrl+Space is a space", XK_space, ControlMask, key_space, ' ', " "},
        {"Ctrl+2 is a 2", XK_2, ControlMask, 11, '2', "2"},
        {"Ctrl+@ is an @", XK_at, ControlMask | ShiftMask, 11, '@', "@"},
        {"digit", XK_7, 0, 16, '7', "7"},
        {"punctuation", XK_quotedbl, ShiftMask, 48, '"', "\""},
        {"Latin-1 letter of another layout", XK_eacute, 0, 19, 0xe9, "\xe9"},
        {"Enter", XK_Return, 0, key_enter, 13, "\r"},
        {"Ctrl+Enter is Enter", XK_Return, ControlMask, key_enter, 13, "\r"},
        {"keypad Enter", XK_KP_Enter, 0, 104, 13, "\r"},
        {"Backspace", XK_BackSpace, 0, 22, 8, "\b"},
        {"Ctrl+Backspace is Backspace", XK_BackSpace, ControlMask, 22, 8, "\b"},
        {"Tab", XK_Tab, 0, 23, 9, "\t"},
        {"Escape", XK_Escape, 0, 9, 27, "\x1b"},
        {"keypad digit with Num Lock", XK_KP_5, Mod2Mask, 84, '5', "5"},
        {"keypad star", XK_KP_Multiply, 0, 63, '*', "*"},
        {"keypad full stop with Num Lock", XK_KP_Decimal, Mod2Mask, 91, '.', "."},
        {"Up", XK_Up, 0, 111, 18432, nul + "\x48"},
        {"keypad Up without Num Lock", XK_KP_Up, 0, 80, 18432, nul + "\x48"},
        {"Delete", XK_Delete, 0, 119, 21248, nul + "\x53"},
        {"keypad Delete", XK_KP_Delete, 0, 91, 21248, nul + "\x53"},
        {"F1", XK_F1, 0, 67, 15104, nul + "\x3b"},
        {"F12", XK_F12, 0, 96, 34304, nul + "\x86"},
        {"keypad 5 without Num Lock", XK_KP_Begin, 0, 84, 19456, nul + "\x4c"},
        {"Shift+Tab", XK_ISO_Left_Tab, ShiftMask, 23, 3840, nul + "\x0f"},
        {"left Windows key", XK_Super_L, 0, 133, 23296, nul + "\x5b"},
        {"right Windows key", XK_Super_R, 0, 134, 23552, nul + "\x5c"},
        {"Menu", XK_Menu, 0, 135, 23808, nul + "\x5d"},
        {"Print Screen", XK_Print, 0, 107, 14080, nul + "\x37"},
        {"Alt+Print Screen", XK_Sys_Req, Mod1Mask, 107, 14080, nul + "\x37"},
        {"a key of no keysym the table knows: its key number", XK_dead_acute, 0, 48, 256 * 40, nul + "\x28"},
        {"Shift alone", XK_Shift_L, 0, 50, 0x10001, ""},
        {"AltGr alone", XK_ISO_Level3_Shift, 0, 108, 0x10006, ""},
        {"Caps Lock alone", XK_Caps_Lock, 0, 66, 0x10008, ""},
        {"Scroll Lock alone", XK_Scroll_Lock, 0, 78, 0x10009, ""},
        {"Pause", XK_Pause, 0, key_pause, 0x1000a, "", KeyCommand::pause},
        {"Ctrl+Break", XK_Pause, ControlMask, key_pause, 0, "", KeyCommand::end_program},
        {"Break as its own keysym", XK_Break, ControlMask, key_pause, 0, "", KeyCommand::end_program},
        {"Alt+F4", XK_F4, Mod1Mask, 70, 0, "", KeyCommand::end_program},
        {"Alt+Enter", XK_Return, Mod1Mask, key_enter, 0, "", KeyCommand::toggle_full_screen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto meaning = key_meaning(c.keysym, c.state, c.keycode);
        ASSERT_TRUE(meaning);
        EXPECT_EQ(meaning->code, c.code);
        EXPECT_EQ(meaning->entry, c.entry);
        EXPECT_EQ(meaning->command, c.command);
        if (c.command == KeyCommand::none) {
            EXPECT_NE(meaning->code, 0);
        }
    }
    EXPECT_EQ(key_meaning(NoSymbol, 0, 8), std::nullopt) << "X's reserved key number";
}

class KeyboardStream : public KeyQueues {
protected:
    KeyCommand press(unsigned keycode, unsigned long keysym, unsigned state = 0) {
        return keyboard.press(keycode, *key_meaning(keysym, state, keycode));
    }

    Keyboard keyboard{window};
    const int pause_code = codes_of(SpecialKey::pause).event_code;
};

TEST_F(KeyboardStream, AReleaseCarriesItsKeysLastPressWhateverTheModifiersDoMeanwhile) {
    press(key_a, XK_A, ShiftMask);  // Shift let go before the letter:
    keyboard.release(key_a);        // the release is still the capital's
    press(key_b, XK_b);
    press(key_b, XK_b);             // held: a press a repeat,
    press(key_b, XK_B, ShiftMask);  // with Shift pressed meanwhile, capitals
    keyboard.release(key_b);        // and one release, of the last press
    keyboard.release(key_b);        // nothing is down any more
    keyboard.release(key_space);    // pressed before the window had the keyboard
    EXPECT_EQ(events(), (std::vector<int>{'A', -'A', 'b', 'b', 'B', -'B'}));
    EXPECT_EQ(entries(), (std::vector<std::string>{"A", "b", "b", "B"}));
}

TEST_F(KeyboardStream, PauseHoldsTheGameUntilTheNextKeyWhichReachesNoQueue) {
    EXPECT_EQ(press(key_pause, XK_Pause), KeyCommand::none);
    press(key_pause, XK_Pause);  // held: still the one Pause
    keyboard.release(key_pause);
    press(key_a, XK_a);  // ends the Pause
    press(key_a, XK_a);  // held
    keyboard.release(key_a);
    press(key_a, XK_a);  // a key like any other again
    keyboard.release(key_a);
    EXPECT_EQ(events(), (std::vector{pause_code, -pause_code, int{'a'}, -'a'}));
    EXPECT_EQ(entries(), (std::vector<std::string>{"a"}));
}

TEST_F(KeyboardStream, ThePauseEndsOnAnyKeyAndAgainstAPauseHeldBeforeIt) {
    press(key_pause, XK_Pause);
    press(50, XK_Shift_L);  // Shift alone ends it too
    keyboard.release(50);
    keyboard.release(key_pause);  // Pause let go after the key that ended it
    press(key_pause, XK_Pause);   // a new Pause
    keyboard.release(key_pause);
    press(key_pause, XK_Pause);  // and Pause ends a Pause
    keyboard.release(key_pause);
    EXPECT_EQ(events(), (std::vector{pause_code, -pause_code, pause_code, -pause_code}));
    EXPECT_TRUE(entries().empty());
}

TEST_F(KeyboardStream, TheRuntimesOwnKeysReachNeitherQueue) {
    press(64, XK_Alt_L);
    EXPECT_EQ(press(key_enter, XK_Return, Mod1Mask), KeyCommand::toggle_full_screen);
    press(key_enter, XK_Return, Mod1Mask);  // held: no second toggle, no key
    keyboard.release(64);                   // Alt let go before Enter
    keyboard.release(key_enter);
    EXPECT_EQ(press(70, XK_F4, Mod1Mask), KeyCommand::end_program);
    EXPECT_EQ(press(key_pause, XK_Pause, ControlMask), KeyCommand::end_program);
    const int alt = codes_of(SpecialKey::alt_left).event_code;
    EXPECT_EQ(events(), (std::vector{alt, -alt}));
    EXPECT_TRUE(entries().empty());
}

TEST_F(KeyboardStream, EndingTheProgramOutranksAPause) {
    press(key_pause, XK_Pause);
    EXPECT_EQ(press(70, XK_F4, Mod1Mask), KeyCommand::end_program);
}

TEST_F(KeyboardStream, KeysDownWhenTheWindowLosesTheKeyboardAreForgotten) {
    press(key_pause, XK_Pause);
    press(key_a, XK_a);  // ends the Pause, swallowed; its release goes elsewhere
    keyboard.forget_keys_down();
    press(key_a, XK_a);  // a new press, not the swallowed key repeating
    keyboard.release(key_a);
    EXPECT_EQ(events(), (std::vector{pause_code, int{'a'}, -'a'}));
}

// Keys let go where the window did not see it, as X tells when the window
// gets the pointer or the keyboard back: a key up there gives its release
// and its next press is a new one; a key still down there is repeating.
TEST_F(KeyboardStream, KeysUpInTheKeyboardsStateAreLetGo) {
    struct Press {
        unsigned keycode;
        unsigned long keysym;
        unsigned state = 0;
    };
    struct Case {
        const char* what;
        std::vector<Press> before;
        std::set<unsigned> down;  // as X tells
        Press next;
        std::vector<int> events;
    };
    constexpr unsigned key_alt = 64, key_shift = 50;
    const int alt = codes_of(SpecialKey::alt_left).event_code;
    const std::vector<Press> alt_enter{{key_alt, XK_Alt_L}, {key_enter, XK_Return, Mod1Mask}};
    const Press enter{key_enter, XK_Return};
    const Case cases[] = {
        {"Alt+Enter let go", alt_enter, {}, enter, {alt, -alt, 13}},
        {"Enter of Alt+Enter held, Shift down there alone",
         alt_enter,
         {key_enter, key_shift},
         enter,
         {alt, -alt}},
        {"the key that ended a Pause let go, the Pause held",
         {{key_pause, XK_Pause}, {key_a, XK_a}},
         {key_pause},
         {key_a, XK_a},
         {pause_code, 'a'}},
        {"a letter let go", {{key_b, XK_b}}, {}, {key_b, XK_b}, {'b', -'b', 'b'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Keyboard keyboard{window};
        auto press = [&](const Press& p) {
            keyboard.press(p.keycode, *key_meaning(p.keysym, p.state, p.keycode));
        };
        for (const Press& p : c.before) press(p);
        Keyboard::KeysDown down;
        for (unsigned key : c.down) down.set(key);
        keyboard.keys_down_now(down);
        press(c.next);
        EXPECT_EQ(events(), c.events);
    }
}

TEST_F(KeyQueues, TypeAheadHolds15EntriesInOrderAndDropsKeysWhenFull) {
    // Extended keys take one entry each, like characters.
    std::vector<std::string> entries;
    for (int i = 0; i < 16; ++i) {
        entries.push_back(i % 2 ? std::string(1, static_cast<char>('a' + i)) : extended_entry(72));
        window.press_key(1000 + i, entries.back());
    }
    for (int i = 0; i < 15; ++i) EXPECT_EQ(screen.read_char(), entries[i]) << "entry " << i;
    EXPECT_EQ(screen.read_char(), "");  // the 16th was dropped
    // Every press still went into the key-event queue.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(screen.read_key_event(), 1000 + i);

    // Room again once read.
    window.press_key('x', "x");
    EXPECT_EQ(screen.read_char(), "x");
}

TEST_F(KeyQueues, KeyEventQueueHolds8192AndOverwritesTheOldest) {
    constexpr int overflow = 3;
    for (int code = 1; code <= 8192 + overflow; ++code) window.release_key(code);
    for (int code = 1 + overflow; code <= 8192 + overflow; ++code) {
        int event = screen.read_key_event();
        if (event != -code) {
            ADD_FAILURE() << "event " << code << " read as " << event;
            break;
        }
    }
    EXPECT_EQ(screen.read_key_event(), 0);
    EXPECT_EQ(screen.read_char(), "");  // releases add no entries
}

}  // namespace
}  // namespace screen
