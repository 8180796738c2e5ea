// Keys: the codes of special keys, matching releases to presses, and the two
// queues that the game reads.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "screen/headless.h"
#include "screen/key_codes.h"
#include "screen/key_tracker.h"
#include "screen/screen.h"

namespace screen {
namespace {

// The queues need no waits, so the Screen runs on the test's own thread.
class KeyQueues : public ::testing::Test {
protected:
    // A key pressed and released as the window reports it.
    void tap_special(SpecialKey key) {
        KeyPress press = tracker.press_special(key);
        screen.press_key(press.code, press.entry);
        std::optional<int> released = tracker.release_special(key);
        ASSERT_TRUE(released);
        screen.release_key(*released);
    }

    ManualSystem system;
    Screen screen{system};
    KeyTracker tracker;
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
                                    SpecialKey::num_lock};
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
    for (int key = 0; key <= static_cast<int>(SpecialKey::num_lock); ++key) {
        int code = codes_of(static_cast<SpecialKey>(key)).event_code;
        EXPECT_GT(code, 255) << "key " << key;
        codes.insert(code);
    }
    EXPECT_EQ(codes.size(), static_cast<std::size_t>(SpecialKey::num_lock) + 1);
}

TEST(KeyTracker, ReleaseGivesTheCodeOfItsPressHoweverTheWindowReportsIt) {
    struct Case {
        const char* what;
        unsigned char press;
        bool shift, ctrl;
        int code;
        std::string entry;
        unsigned char release;
        bool ctrl_at_release;
    };
    const Case cases[] = {
        {"plain letter", 'a', false, false, 'a', "a", 'a', false},
        {"capital, Shift let go first", 'A', true, false, 'A', "A", 'a', false},
        {"small letter, Shift pressed meanwhile", 'a', false, false, 'a', "a", 'A', false},
        {"shifted digit, Shift let go first", '!', true, false, '!', "!", '1', false},
        {"shifted quote, Shift let go first", '"', true, false, '"', "\"", '\'', false},
        {"Ctrl+letter", 3, false, true, 'c', "\x03", 3, true},
        {"Ctrl+letter, Ctrl let go first", 3, false, true, 'c', "\x03", 'c', false},
        {"Ctrl+Shift+letter, both let go first", 3, true, true, 'C', "\x03", 'c', false},
        {"space", ' ', false, false, ' ', " ", ' ', false},
        {"Enter", 13, false, false, 13, "\r", 13, false},
        {"Backspace", 8, false, false, 8, "\b", 8, false},
        {"Tab", 9, false, false, 9, "\t", 9, false},
        {"Escape", 27, false, false, 27, "\x1b", 27, false},
        {"Ctrl+Enter is Enter", 13, false, true, 13, "\r", 13, true},
        {"Ctrl+Backspace is Backspace, Ctrl let go first", 8, false, true, 8, "\b", 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyTracker tracker;
        KeyPress press = tracker.press_character(c.press, c.shift, c.ctrl);
        EXPECT_EQ(press.code, c.code);
        EXPECT_EQ(press.entry, c.entry);
        EXPECT_EQ(tracker.release_character(c.release, c.ctrl_at_release), c.code);
    }
}

TEST(KeyTracker, ReleasesOfKeysThatAreNotDownGiveNothing) {
    KeyTracker tracker;
    EXPECT_EQ(tracker.release_character('a', false), std::nullopt);
    EXPECT_EQ(tracker.release_special(SpecialKey::up), std::nullopt);

    // Two keys down at once, one of them repeating: each release once.
    tracker.press_character('a', false, false);
    tracker.press_character('B', true, false);
    tracker.press_character('a', false, false);
    tracker.press_special(SpecialKey::up);
    EXPECT_EQ(tracker.release_character('a', false), 'a');
    EXPECT_EQ(tracker.release_character('a', false), std::nullopt);
    EXPECT_EQ(tracker.release_special(SpecialKey::up), 18432);
    EXPECT_EQ(tracker.release_character('b', false), 'B');
    EXPECT_EQ(tracker.release_character('b', false), std::nullopt);
}

TEST_F(KeyQueues, TypeAheadHolds15EntriesInOrderAndDropsKeysWhenFull) {
    // Extended keys take one entry each, like characters.
    std::vector<std::string> entries;
    for (int i = 0; i < 16; ++i) {
        entries.push_back(i % 2 ? std::string(1, static_cast<char>('a' + i)) : extended_entry(72));
        screen.press_key(1000 + i, entries.back());
    }
    for (int i = 0; i < 15; ++i) EXPECT_EQ(screen.read_char(), entries[i]) << "entry " << i;
    EXPECT_EQ(screen.read_char(), "");  // the 16th was dropped
    // Every press still went into the key-event queue.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(screen.read_key_event(), 1000 + i);

    // Room again once read.
    screen.press_key('x', "x");
    EXPECT_EQ(screen.read_char(), "x");
}

TEST_F(KeyQueues, KeyEventQueueHolds8192AndOverwritesTheOldest) {
    constexpr int overflow = 3;
    for (int code = 1; code <= 8192 + overflow; ++code) screen.release_key(code);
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
