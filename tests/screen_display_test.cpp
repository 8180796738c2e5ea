// What the window shows, the waits of the game thread, and the program end,
// with the program on its own thread as in the real window.

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "screen/headless.h"
#include "screen/screen.h"

namespace screen {
namespace {

// Long enough for at least one display tick (they come 30 times a second).
constexpr double tick = 0.05;

// Takes the next type-ahead entry, waiting for it.
std::string next_char(Screen& screen) {
    screen.wait_char();
    return screen.read_char();
}

[[noreturn]] void read_keys_forever(Screen& screen) {
    for (;;) next_char(screen);
}

TEST(DisplayHandoff, AutomaticDisplayShowsPage0OnEachTick) {
    HeadlessRuntime runtime([](Screen& screen) {
        screen.set_screen_mode();
        screen.print_text("one");
        next_char(screen);
        screen.print_text(" two");
        read_keys_forever(screen);
    });
    EXPECT_EQ(runtime.frames_shown(), 0);
    runtime.run_for(tick);
    EXPECT_EQ(runtime.frame_rows()[0], "one");
    runtime.type("x");
    EXPECT_EQ(runtime.frame_rows()[0], "one");  // drawn, but not shown before the next tick
    runtime.run_for(tick);
    EXPECT_EQ(runtime.frame_rows()[0], "one two");
}

TEST(DisplayHandoff, PresentFrameTakesOverFromAutomaticDisplayUntilSwitchedBackOn) {
    HeadlessRuntime runtime([](Screen& screen) {
        screen.set_screen_mode();
        screen.print_text("A");
        screen.present_frame();  // waits for a tick, which switches automatic display off
        screen.print_text("B");
        next_char(screen);
        screen.present_frame();  // off: shows at once
        screen.print_text("C");
        next_char(screen);
        screen.auto_display_on();
        read_keys_forever(screen);
    });
    EXPECT_EQ(runtime.frames_shown(), 0);
    EXPECT_EQ(runtime.page_rows()[0], "A");  // still waiting in present_frame

    runtime.run_for(tick);
    EXPECT_EQ(runtime.page_rows()[0], "AB");
    EXPECT_EQ(runtime.frame_rows()[0], "A");
    runtime.run_for(0.5);
    EXPECT_EQ(runtime.frame_rows()[0], "A");  // later ticks show nothing new
    EXPECT_EQ(runtime.frames_shown(), 1);

    runtime.type("x");
    EXPECT_EQ(runtime.frame_rows()[0], "AB");  // with no tick in between
    runtime.run_for(0.5);
    EXPECT_EQ(runtime.page_rows()[0], "ABC");
    EXPECT_EQ(runtime.frame_rows()[0], "AB");

    runtime.type("x");
    EXPECT_EQ(runtime.frame_rows()[0], "AB");
    runtime.run_for(tick);
    EXPECT_EQ(runtime.frame_rows()[0], "ABC");
    EXPECT_EQ(runtime.failure(), "");
}

TEST(DisplayHandoff, CopyPageCopiesCellsButNotCursorOrColours) {
    ManualSystem system;
    Screen screen{system};
    WindowSide window{screen};
    screen.set_screen_mode();
    screen.set_colors(14, 1);
    screen.move_cursor(3, 5);
    screen.print_text("kept");
    const Page drawn = window.page(0);
    screen.copy_page(0, 1);

    screen.set_colors(2, 0);
    screen.clear_screen();
    screen.move_cursor(10, 7);
    EXPECT_EQ(window.page(1), drawn);
    screen.copy_page(1, 0);
    EXPECT_EQ(window.page(0), drawn);
    EXPECT_EQ(screen.cursor_row(), 10);
    EXPECT_EQ(screen.cursor_column(), 7);
    screen.print_text("new");
    EXPECT_EQ(cell_at(window.page(0), 10, 7), (Cell{'n', 2, 0}));
    EXPECT_EQ(cell_at(window.page(0), 3, 5), (Cell{'k', 14, 1}));
}

TEST(ScreenWaits, ClosingTheWindowDuringAnyWaitEndsWithCodeZero) {
    struct Case {
        const char* wait;
        std::function<void(Screen&)> program;
    };
    const Case cases[] = {
        {"wait_char", [](Screen& s) { s.wait_char(); }},
        {"wait_key_press", [](Screen& s) { s.wait_key_press(); }},
        {"present_frame", [](Screen& s) { s.present_frame(); }},
        {"limit_rate",
         [](Screen& s) {
             s.limit_rate(1);
             s.limit_rate(1);
         }},
        {"end_program", [](Screen& s) { s.end_program(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wait);
        HeadlessRuntime runtime([&](Screen& screen) {
            screen.set_screen_mode();
            c.program(screen);
        });
        EXPECT_EQ(runtime.exit_code(), std::nullopt);  // waiting
        runtime.close_window();
        EXPECT_EQ(runtime.exit_code(), 0);
        EXPECT_EQ(runtime.failure(), "");
    }
}

TEST(ScreenWaits, WaitKeyPressReturnsOnAModifierAloneAndTakesNothing) {
    int first_event = 0;
    std::string first_entry = "unread";
    HeadlessRuntime runtime([&](Screen& screen) {
        screen.set_screen_mode();
        screen.wait_key_press();
        screen.print_text("pressed");
        first_event = screen.read_key_event();
        first_entry = screen.read_char();
        read_keys_forever(screen);
    });
    runtime.release_special(SpecialKey::up);  // a release is no press
    EXPECT_EQ(runtime.page_rows()[0], "");
    runtime.press_special(SpecialKey::shift_left);
    EXPECT_EQ(runtime.page_rows()[0], "pressed");
    EXPECT_EQ(first_event, -codes_of(SpecialKey::up).event_code);
    EXPECT_EQ(first_entry, "");
}

TEST(ScreenWaits, WaitCharReturnsOnlyOnATypeAheadEntryAndTakesNothing) {
    std::string entry;
    HeadlessRuntime runtime([&](Screen& screen) {
        screen.set_screen_mode();
        screen.wait_char();
        screen.print_text("entry");
        entry = screen.read_char();
        read_keys_forever(screen);
    });
    runtime.press_special(SpecialKey::ctrl_left);
    runtime.release_special(SpecialKey::ctrl_left);
    runtime.run_for(0.5);
    EXPECT_EQ(runtime.page_rows()[0], "");
    runtime.press_special(SpecialKey::left);
    EXPECT_EQ(runtime.page_rows()[0], "entry");
    EXPECT_EQ(entry, extended_entry(75));
}

TEST(ScreenEndProgram, PromptOnRow30WithTheRestOfThePageKeptAndShown) {
    const std::string full_row(80, '=');
    HeadlessRuntime runtime([&](Screen& screen) {
        screen.set_screen_mode();
        for (int row = 1; row <= 28; ++row) {
            screen.move_cursor(row, 1);
            screen.print_text("row " + std::to_string(row));
        }
        screen.move_cursor(30, 1);
        screen.print_text("an old last row, longer than the prompt");
        screen.move_cursor(29, 1);
        screen.print_text(full_row);  // leaves a break pending, which must not scroll
        screen.present_frame();       // automatic display off
        screen.end_program();
    });
    runtime.run_for(0.2);

    std::vector<std::string> expected;
    for (int row = 1; row <= 28; ++row) expected.push_back("row " + std::to_string(row));
    expected.push_back(full_row);
    expected.push_back("Press any key to continue");
    EXPECT_EQ(runtime.page_rows(), expected);
    EXPECT_EQ(runtime.frame_rows(), expected);  // automatic display is back on
    EXPECT_EQ(runtime.exit_code(), std::nullopt);
}

TEST(ScreenEndProgram, DiscardsWaitingKeysAndEndsOnTheNextKeyButNotAModifier) {
    HeadlessRuntime runtime([](Screen& screen) {
        screen.set_screen_mode();
        screen.wait_key_press();
        screen.end_program();
    });
    runtime.type("a");  // in the type-ahead buffer when the program end begins
    runtime.run_for(0.5);
    EXPECT_EQ(runtime.exit_code(), std::nullopt);
    runtime.press_special(SpecialKey::alt_left);
    runtime.release_special(SpecialKey::alt_left);
    runtime.run_for(0.5);
    EXPECT_EQ(runtime.exit_code(), std::nullopt);
    runtime.type("q");
    runtime.run_for(0.1);  // one look every 100 ms
    EXPECT_EQ(runtime.exit_code(), 0);
    EXPECT_EQ(runtime.failure(), "");
}

// A held game stops at its next wait and stays there while the clock runs
// on; keys meanwhile still reach the queues.
TEST(PauseHold, HoldsTheGameAtItsNextWaitWhileTheClockRunsOn) {
    HeadlessRuntime runtime([](Screen& screen) {
        screen.set_screen_mode();
        screen.present_frame();
        for (int pass = 1;; ++pass) {
            screen.move_cursor(1, 1);
            screen.print_text("pass " + std::to_string(pass));
            screen.present_frame();
            screen.limit_rate(30);
        }
    });
    runtime.run_for(1.0);
    const std::string before_hold = runtime.frame_rows()[0];
    runtime.window().hold_game(true);
    runtime.run_for(0.1);  // the pass under way ends at its wait
    const std::string held = runtime.frame_rows()[0];
    const int frames_when_held = runtime.frames_shown();
    runtime.type("a");
    runtime.run_for(3.0);
    EXPECT_EQ(runtime.frame_rows()[0], held);
    EXPECT_EQ(runtime.frames_shown(), frames_when_held);
    EXPECT_LE(std::stoi(held.substr(5)) - std::stoi(before_hold.substr(5)), 4);
    EXPECT_EQ(runtime.screen().read_char(), "a");

    const double released_at = runtime.now();
    runtime.window().hold_game(false);
    runtime.run_for(1.0);
    EXPECT_NEAR(std::stoi(runtime.frame_rows()[0].substr(5)) - std::stoi(held.substr(5)), 30, 2)
        << "passes go on from where they stood, at their own pace, from " << released_at;
}

// The window sleeps until the Screen wakes it: once for each change of what
// it should show, and again only after it has looked.
TEST(WindowWakeup, ComesOnceForEachChangeTheWindowShouldSee) {
    ManualSystem system;
    Screen screen{system};
    WindowSide window{screen};
    std::atomic<int> wakeups = 0;
    window.set_wakeup([&] { ++wakeups; });

    screen.set_screen_mode();  // automatic display is on: the page changed
    screen.print_text("more");
    EXPECT_EQ(wakeups, 1) << "one until the window looks";
    EXPECT_EQ(window.display_need(), DisplayNeed::page_changed);
    window.display_tick();
    EXPECT_EQ(window.display_need(), DisplayNeed::none) << "shown by the tick";
    EXPECT_EQ(wakeups, 1) << "the window's own tick wakes nothing";
    screen.set_window_title("title");
    EXPECT_EQ(wakeups, 2);

    // The hand-off: the game waits for a tick, and the window is woken for it.
    window.display_need();
    std::thread game([&] { screen.present_frame(); });
    while (wakeups != 3) std::this_thread::yield();
    EXPECT_EQ(window.display_need(), DisplayNeed::frame_awaited);
    window.display_tick();
    game.join();

    // Automatic display off: drawing wakes nothing, a presented frame does,
    // and only when it differs from the last.
    screen.print_text(" unseen");
    EXPECT_EQ(window.display_need(), DisplayNeed::none);
    EXPECT_EQ(wakeups, 3);
    screen.present_frame();
    EXPECT_EQ(wakeups, 4);
    window.display_need();
    screen.present_frame();
    EXPECT_EQ(wakeups, 4);
}

}  // namespace
}  // namespace screen
