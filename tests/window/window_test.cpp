// The runtime in a real window: an Xvfb of the test's own, the probe program
// showing its page and logging its keys, xdotool typing, Xlib looking.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "screen/headless.h"
#include "screen/key_codes.h"
#include "screen/picture_layout.h"
#include "screen/render.h"
#include "tests/window/child_process.h"
#include "tests/window/exit_status.h"
#include "tests/window/poll.h"
#include "tests/window/probe_page.h"
#include "tests/window/window_manager.h"
#include "tests/window/x11_window.h"
#include "tests/window/xvfb_server.h"

namespace window_test {
namespace {

using namespace std::chrono_literals;
using screen::SpecialKey;
using screen::WindowRect;

// A slow, busy CI machine may take seconds for what takes milliseconds here.
constexpr auto patience = 30s;

// A wide screen, where full screen must not stretch the picture to fill it.
constexpr XvfbServer::ScreenSize wide_screen{1920, 1080};

// Asks `look` every 20 ms until it gives a value, or for `patience` at most.
template <class Look>
auto poll_for(Look look) -> decltype(look()) {
    return window_test::poll_for(patience, 20ms, look);
}

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// The frame that the runtime shows for the probe's page with the given count
// of key events, and the busy probe's mark in the given phase, drawn by its
// own renderer.
Picture probe_picture(int key_events, std::optional<int> busy_phase = std::nullopt) {
    screen::HeadlessRuntime runtime([key_events, busy_phase](screen::Screen& screen) {
        draw_probe_page(screen);
        if (busy_phase) show_busy_mark(screen, *busy_phase);
        show_key_count(screen, key_events);
        screen.wait_char();
    });
    runtime.run_for(0.1);
    return {screen::pixel_width, screen::pixel_height, screen::render_page(runtime.last_frame())};
}

// Where a window of the given size shows the picture.
struct Placement {
    int window_width;
    int window_height;
    WindowRect picture;
};

constexpr Placement window_as_opened{screen::pixel_width, screen::pixel_height, {0, 0, 640, 480}};
constexpr Placement full_screen{wide_screen.width, wide_screen.height, {240, 0, 1440, 1080}};

// A window's place, as a failure tells it.
std::string described(const std::optional<WindowRect>& place) {
    if (!place) return "no place";
    return std::to_string(place->width) + " by " + std::to_string(place->height) + " at " +
           std::to_string(place->left) + ", " + std::to_string(place->top);
}

// Alt+Enter, as xdotool presses it.
const std::vector<std::string> alt_enter{"keydown", "alt", "key", "Return", "keyup", "alt"};

// The picture pixels, along one axis, that pixel `at` of the picture's place
// shows where the picture's `size` pixels are shown `shown` pixels long: the
// one under its centre; or either of two where the centre lies on their
// border, as rounding may go either way there.
std::pair<int, int> source_pixels(int at, int shown, int size) {
    constexpr double border_margin = 1e-3;
    const double centre = (at + 0.5) * size / shown;
    const int under = static_cast<int>(centre);
    if (centre - under < border_margin && under > 0) return {under - 1, under};
    if (under + 1 - centre < border_margin && under + 1 < size) return {under, under + 1};
    return {under, under};
}

// How many pixels of the screenshot differ from what the window should
// show: `picture` at its place, each pixel there showing the picture pixel
// under its centre, and black around it.
int differing_pixels(const X11Connection::Image& shot, const Picture& picture, const Placement& placement) {
    constexpr std::uint8_t black[4] = {0, 0, 0, 0xFF};
    const WindowRect& place = placement.picture;
    int differing = 0;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            auto shown = shot.rgba.begin() + (y * shot.width + x) * 4;
            auto shows = [&](const std::uint8_t* wanted) { return std::equal(shown, shown + 4, wanted); };
            const int window_x = shot.left + x - place.left;
            const int window_y = shot.top + y - place.top;
            if (window_x < 0 || window_x >= place.width || window_y < 0 || window_y >= place.height) {
                if (!shows(black)) ++differing;
                continue;
            }
            const auto [left, right] = source_pixels(window_x, place.width, picture.width);
            const auto [upper, lower] = source_pixels(window_y, place.height, picture.height);
            bool matches = false;
            for (int source_y : {upper, lower}) {
                for (int source_x : {left, right}) {
                    matches = matches || shows(&picture.rgba[(source_y * picture.width + source_x) * 4]);
                }
            }
            if (!matches) ++differing;
        }
    }
    return differing;
}

void save_ppm(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << width << ' ' << height << "\n255\n";
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
        out.write(reinterpret_cast<const char*>(&rgba[i]), 3);
}

// What the probe logged for some keys: key events, and type-ahead entries as
// hex bytes ("00 48").
struct KeyLog {
    std::vector<int> events;
    std::vector<std::string> entries;
};

// The probe in its window on an Xvfb of the test's own, started by
// `command`.
class ProbeWindowRun : public testing::Test {
protected:
    // With a window manager, as on a desktop, or without, as under a bare X,
    // or after one was killed, as when a desktop's manager fails.
    enum class Desktop { bare, managed, manager_ended };

    explicit ProbeWindowRun(const std::vector<std::string>& command, Desktop desktop = Desktop::bare)
        : window_manager([this, desktop]() -> std::unique_ptr<WindowManager> {
              if (desktop == Desktop::bare) return nullptr;
              auto manager = std::make_unique<WindowManager>(xvfb.display());
              if (desktop == Desktop::managed) return manager;
              manager->end(SIGKILL);
              return nullptr;  // none runs now
          }()),
          probe(command, xvfb.display()) {}

    // Sends keys with xdotool (its key commands, e.g. "keydown", "shift"),
    // then a "z" to mark their end, and returns what the probe logged up to
    // that mark. The mark's press, release and entry are left out.
    KeyLog type(std::vector<std::string> keys) {
        run_xdotool({"windowfocus", "--sync", std::to_string(window)});
        return type_at_pointer(std::move(keys));
    }
    // The same without focusing the window first: while no one has set the
    // focus, the keys go to the window under the pointer.
    KeyLog type_at_pointer(std::vector<std::string> keys) {
        keys.insert(keys.end(), {"key", "z"});
        run_xdotool(keys);

        KeyLog log;
        bool mark_pressed_and_released = false;
        bool mark_entry_read = false;
        std::string seen;
        while (!mark_pressed_and_released || !mark_entry_read) {
            auto line = probe.read_line(patience);
            if (!line) throw std::runtime_error("the probe logged no end mark; it logged:\n" + seen);
            seen += *line + "\n";
            if (line->starts_with("event ")) {
                int code = std::stoi(line->substr(6));
                if (code == -'z') mark_pressed_and_released = true;
                if (code != 'z' && code != -'z') log.events.push_back(code);
            } else if (line->starts_with("char ")) {
                std::string entry = line->substr(5);
                if (entry == "7a") {
                    mark_entry_read = true;
                } else {
                    log.entries.push_back(entry);
                }
            }
        }
        return log;
    }

    // Waits until the window has the placement's size and the screen shows
    // it with `picture` in it as placed: all of the window that lies on the
    // screen, should it hang over the screen's edge.
    // If that does not come in time, tells how many pixels differ and saves
    // the screenshot and the picture.
    void expect_window_shows(const Picture& picture, const Placement& placement) {
        expect_window_shows(std::vector{picture}, placement);
    }
    // The same, for any one of the pictures.
    void expect_window_shows(const std::vector<Picture>& pictures, const Placement& placement) {
        X11Connection::Image shot;
        int differing = -1;  // -1: the window has another size
        bool same = poll_for([&] {
            shot = x11.screenshot(window);
            const bool sized = !shot.rgba.empty() && shot.window_width == placement.window_width &&
                               shot.window_height == placement.window_height;
            differing = -1;
            for (const Picture& picture : pictures) {
                if (!sized) break;
                const int differ = differing_pixels(shot, picture, placement);
                if (differing < 0 || differ < differing) differing = differ;
            }
            return differing == 0;
        });
        if (same) return;
        const Picture& picture = pictures.front();

        save_ppm("probe_window_shown.ppm", shot.width, shot.height, shot.rgba);
        save_ppm("probe_window_expected.ppm", picture.width, picture.height, picture.rgba);
        const WindowRect& place = placement.picture;
        ADD_FAILURE() << "the screen shows " << shot.width << " by " << shot.height << " pixels from "
                      << shot.left << ", " << shot.top << " of a window of " << shot.window_width << " by "
                      << shot.window_height << " that should be " << placement.window_width << " by "
                      << placement.window_height << " with the picture " << place.width << " by "
                      << place.height << " at " << place.left << ", " << place.top << "; "
                      << (differing >= 0 ? std::to_string(differing) : "all") << " pixels differ; see"
                      << " probe_window_shown.ppm and the picture, probe_window_expected.ppm, in "
                      << std::filesystem::current_path();
    }

    // Waits until the window manager keeps the window full screen, or not:
    // it may say so after the window has changed.
    void expect_managed_full_screen(bool full) {
        EXPECT_TRUE(poll_for([&] { return x11.managed_full_screen(window) == full; }))
            << "the manager keeps the window " << (full ? "" : "not ") << "full screen";
    }

    // Rounds of Alt+Enter pressed quickly, then a key: after an odd number
    // of presses in all the window fills the screen, after an even number it
    // has its own size again.
    void press_alt_enter_in_quick_rounds() {
        struct Round {
            int presses;
            const char* milliseconds_apart;
        };
        int presses_so_far = 0;
        int key_events = 0;
        for (auto [presses, apart] : {Round{4, "5"}, Round{3, "5"}, Round{2, "0"}, Round{5, "0"},
                                      Round{1, "5"}, Round{6, "0"}, Round{4, "5"}, Round{3, "0"}}) {
            SCOPED_TRACE(std::to_string(presses) + " presses " + apart + " ms apart after " +
                         std::to_string(presses_so_far));
            std::vector<std::string> keys{"keydown", "alt", "key", "--delay", apart};
            keys.insert(keys.end(), presses, "Return");
            keys.insert(keys.end(), {"keyup", "alt"});
            type(keys);  // Alt twice and the end mark
            presses_so_far += presses;
            key_events += 4;
            const bool full = presses_so_far % 2 == 1;
            const Placement& placement = full ? full_screen : window_as_opened;
            expect_window_shows(probe_picture(key_events), placement);
            if (window_manager) expect_managed_full_screen(full);
            type({"key", "a"});
            key_events += 4;
            expect_window_shows(probe_picture(key_events), placement);
        }
    }

    void run_xdotool(std::vector<std::string> args) {
        args.insert(args.begin(), "xdotool");
        int status = run_to_end(args, xvfb.display());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            throw std::runtime_error("xdotool failed: " + args[1]);
        }
    }

    XvfbServer xvfb{wide_screen};
    X11Connection x11{xvfb.display()};
    std::unique_ptr<WindowManager> window_manager;
    ChildProcess probe;
    Window window = [this] {
        auto found = poll_for([this] { return x11.find_window(probe_title); });
        if (!found) throw std::runtime_error("the probe's window did not appear");
        return *found;
    }();
};

class ProbeWindow : public ProbeWindowRun {
protected:
    ProbeWindow() : ProbeWindowRun({WINDOW_PROBE}) {}
};

class ProbeWindowManaged : public ProbeWindowRun {
protected:
    ProbeWindowManaged() : ProbeWindowRun({WINDOW_PROBE}, Desktop::managed) {}
};

class ProbeWindowAfterAManager : public ProbeWindowRun {
protected:
    ProbeWindowAfterAManager() : ProbeWindowRun({WINDOW_PROBE}, Desktop::manager_ended) {}
};

// With no window manager to place it, all of it.
TEST_F(ProbeWindow, OpensWhereAllOfItCanBeSeen) {
    std::optional<WindowRect> place;
    const bool in_sight = poll_for([&] {
        place = x11.place(window);
        return place && place->left >= 0 && place->top >= 0 &&
               place->left + place->width <= wide_screen.width &&
               place->top + place->height <= wide_screen.height;
    });
    EXPECT_TRUE(in_sight) << "the window stands at " << described(place);
}

TEST_F(ProbeWindow, ShowsThePagePixelForPixelAsTheRuntimeDrawsIt) {
    expect_window_shows(probe_picture(0), window_as_opened);
}

TEST_F(ProbeWindow, RedrawsRowsThatChangeInTheMiddleOfThePage) {
    expect_window_shows(probe_picture(0), window_as_opened);
    type({"key", "a"});  // a and the end mark: four events
    expect_window_shows(probe_picture(4), window_as_opened);
}

// Without a window manager, full screen is a window of the screen's size,
// all of which is looked at. The window is not moved, before or after:
// moving it would redraw it.
TEST_F(ProbeWindow, AltEnterShowsThePictureInItsShapeCentredOnTheScreenAndBack) {
    type(alt_enter);  // Alt twice and the end mark
    expect_window_shows(probe_picture(4), full_screen);
    type({"key", "a"});
    expect_window_shows(probe_picture(8), full_screen);
    type(alt_enter);
    expect_window_shows(probe_picture(12), window_as_opened);
    type({"key", "a"});
    expect_window_shows(probe_picture(16), window_as_opened);
}

// Presses 5 ms apart, and as fast as xdotool sends them, faster than the
// window changes: each one toggles, and the game takes keys throughout.
TEST_F(ProbeWindow, AltEnterPressedQuicklyTogglesOnEveryPress) { press_alt_enter_in_quick_rounds(); }

// A desktop's window manager is asked for full screen, and gives the window
// back its place, however fast the presses come.
TEST_F(ProbeWindowManaged, AltEnterPressedQuicklyTogglesOnEveryPress) { press_alt_enter_in_quick_rounds(); }

// A window manager that starts while the window fills the screen by the
// window's own requests knows nothing of that: the next press gives the
// window back its own size by the window's own requests, and the presses
// after it are the manager's.
TEST_F(ProbeWindow, AltEnterGivesBackAFullScreenOfItsOwnOnceAManagerStarts) {
    type(alt_enter);  // Alt twice and the end mark
    int key_events = 4;
    expect_window_shows(probe_picture(key_events), full_screen);
    window_manager = std::make_unique<WindowManager>(xvfb.display());
    ASSERT_TRUE(poll_for([this] { return x11.managed(window); })) << "the manager never took the window";
    bool full = true;
    for (int press = 1; press <= 3; ++press) {
        SCOPED_TRACE("press " + std::to_string(press) + " under the manager");
        type(alt_enter);
        key_events += 4;
        full = !full;
        expect_window_shows(probe_picture(key_events), full ? full_screen : window_as_opened);
        expect_managed_full_screen(full);
    }
}

// A window manager that ends, asked to or killed, leaves the screen still
// naming it, and the window full screen or not as it chooses. Alt+Enter then
// goes on as with no manager: each press toggles, by the window's own
// requests, from what was left, between the screen's size and the window's
// own size and place; and the program goes on taking keys.
struct ManagerEnd {
    const char* name;
    int signal;
    bool full_screen_by_the_manager;
};

void PrintTo(const ManagerEnd& end, std::ostream* out) { *out << end.name; }

class ProbeWindowManagerEnds : public ProbeWindowManaged, public testing::WithParamInterface<ManagerEnd> {};

TEST_P(ProbeWindowManagerEnds, AltEnterGoesOnByTheWindowsOwnRequests) {
    int key_events = 0;
    std::optional<WindowRect> own_place = x11.place(window);
    if (GetParam().full_screen_by_the_manager) {
        type(alt_enter);
        key_events += 4;
        expect_window_shows(probe_picture(key_events), full_screen);
    }
    window_manager->end(GetParam().signal);
    window_manager.reset();
    // What the manager left, once the window is back on the root window.
    ASSERT_TRUE(poll_for([this] { return x11.shown_unframed(window); })) << "the manager's frame stays";
    const std::optional<WindowRect> left = x11.place(window);
    ASSERT_TRUE(left);
    bool full = left->width == wide_screen.width && left->height == wide_screen.height;
    if (!full) own_place = left;
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE("press " + std::to_string(press) + " after the manager");
        type(alt_enter);
        key_events += 4;
        full = !full;
        expect_window_shows(probe_picture(key_events), full ? full_screen : window_as_opened);
        if (!full) {
            const std::optional<WindowRect> place = x11.place(window);
            EXPECT_TRUE(place == own_place)
                << "at " << described(place) << ", its own place " << described(own_place);
        }
    }
    type({"key", "a"});
    expect_window_shows(probe_picture(key_events + 4), full ? full_screen : window_as_opened);
}

// A window manager killed before the program starts leaves the screen naming
// a window that is gone, which freeglut looks at as it starts: the program
// starts all the same, as with no manager.
TEST_F(ProbeWindowAfterAManager, AltEnterPressedQuicklyTogglesOnEveryPress) {
    press_alt_enter_in_quick_rounds();
}

INSTANTIATE_TEST_SUITE_P(ProbeWindow, ProbeWindowManagerEnds,
                         testing::Values(ManagerEnd{"AskedToEnd", SIGTERM, false},
                                         ManagerEnd{"Killed", SIGKILL, false},
                                         ManagerEnd{"AskedToEndInFullScreen", SIGTERM, true},
                                         ManagerEnd{"KilledInFullScreen", SIGKILL, true}),
                         [](const testing::TestParamInfo<ManagerEnd>& info) { return info.param.name; });

// As a window manager resizes it when the user drags its edge; after each
// size, a change of rows in the middle of the page.
TEST_F(ProbeWindow, AResizedWindowShowsThePictureInItsShapeCentred) {
    const std::vector<Placement> placements{
        {1280, 600, {240, 0, 800, 600}},  // wider than the picture
        {700, 1000, {0, 237, 700, 525}},  // taller
        {480, 300, {40, 0, 400, 300}},    // smaller: all of it, smaller
        window_as_opened,
    };
    int key_events = 0;
    for (const Placement& placement : placements) {
        SCOPED_TRACE(std::to_string(placement.window_width) + " by " +
                     std::to_string(placement.window_height));
        x11.resize(window, placement.window_width, placement.window_height);
        expect_window_shows(probe_picture(key_events), placement);
        type({"key", "a"});
        key_events += 4;
        expect_window_shows(probe_picture(key_events), placement);
    }
}

TEST_F(ProbeWindow, KeysReachBothQueuesWithTheirCodes) {
    const int shift = screen::codes_of(SpecialKey::shift_left).event_code;
    const int ctrl = screen::codes_of(SpecialKey::ctrl_left).event_code;
    struct Case {
        const char* what;
        std::vector<std::string> keys;
        KeyLog expected;
    };
    const std::vector<Case> cases{
        {"letter", {"key", "a"}, {{97, -97}, {"61"}}},
        {"shifted letter",
         {"keydown", "shift", "keydown", "a", "keyup", "a", "keyup", "shift"},
         {{shift, 65, -65, -shift}, {"41"}}},
        // The window reports this release as "a"; it must still end the "A".
        {"Shift let go before the letter",
         {"keydown", "shift", "keydown", "a", "keyup", "shift", "keyup", "a"},
         {{shift, 65, -shift, -65}, {"41"}}},
        {"Ctrl with a letter",
         {"keydown", "ctrl", "keydown", "c", "keyup", "c", "keyup", "ctrl"},
         {{ctrl, 99, -99, -ctrl}, {"03"}}},
        {"Enter", {"key", "Return"}, {{13, -13}, {"0d"}}},
        {"Backspace", {"key", "BackSpace"}, {{8, -8}, {"08"}}},
        {"Up", {"key", "Up"}, {{18432, -18432}, {"00 48"}}},
        {"Delete", {"key", "Delete"}, {{21248, -21248}, {"00 53"}}},
        {"F1", {"key", "F1"}, {{15104, -15104}, {"00 3b"}}},
        {"Shift alone", {"key", "shift"}, {{shift, -shift}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyLog log = type(c.keys);
        EXPECT_EQ(log.events, c.expected.events);
        EXPECT_EQ(log.entries, c.expected.entries);
    }
}

TEST_F(ProbeWindow, AltEnterReachesNeitherQueue) {
    const int alt = screen::codes_of(SpecialKey::alt_left).event_code;
    KeyLog log = type({"keydown", "alt", "keydown", "Return", "keyup", "Return", "keyup", "alt"});
    EXPECT_EQ(log.events, (std::vector{alt, -alt}));
    EXPECT_TRUE(log.entries.empty());

    log = type({"keydown", "alt", "keydown", "Return", "keyup", "alt", "keyup", "Return"});
    EXPECT_EQ(log.events, (std::vector{alt, -alt})) << "Alt let go before Enter";
    EXPECT_TRUE(log.entries.empty()) << "Alt let go before Enter";

    log = type({"key", "Return"});
    EXPECT_EQ(log.events, (std::vector{13, -13})) << "Enter alone afterwards";
    EXPECT_EQ(log.entries, (std::vector<std::string>{"0d"})) << "Enter alone afterwards";
}

// Alt+Enter with the pointer where the full-screen window will no longer be:
// the window shrinks away from it, and the releases of Enter and Alt go to
// the screen behind. When the pointer comes back, both keys are up: Alt's
// release is in the queue, and Enter is a new press.
TEST_F(ProbeWindow, KeysLetGoOutsideTheWindowAreUpWhenThePointerComesBack) {
    const int alt = screen::codes_of(SpecialKey::alt_left).event_code;
    auto window_width_becomes = [&](int width) {
        return poll_for([&] { return x11.screenshot(window).window_width == width; });
    };
    run_xdotool({"mousemove", "300", "300", "keydown", "alt", "keydown", "Return"});
    ASSERT_TRUE(window_width_becomes(wide_screen.width));
    run_xdotool({"keyup", "Return", "keyup", "alt", "mousemove", "800", "600", "keydown", "alt", "keydown",
                 "Return"});
    ASSERT_TRUE(window_width_becomes(screen::pixel_width));
    run_xdotool({"keyup", "Return", "keyup", "alt", "mousemove", "300", "300"});
    const KeyLog log = type_at_pointer({"key", "Return"});
    EXPECT_EQ(log.events, (std::vector{alt, -alt, alt, -alt, 13, -13}));
    EXPECT_EQ(log.entries, (std::vector<std::string>{"0d"}));
}

// The command that runs the probe with one kind of its X requests failing.
std::vector<std::string> failing_probe(const char* failing, std::vector<std::string> arguments = {}) {
    std::vector<std::string> command{"env", std::string("LD_PRELOAD=") + X_ERROR_INJECTOR,
                                     std::string("ASHGRAVE_TEST_FAILING=") + failing, WINDOW_PROBE};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

// The busy probe changes a row every pass, and every copy of that band alone
// fails with an X error and copies nothing, as when the window was resized
// between the frame's drawing and its copy.
class ProbeWindowFailingCopies : public ProbeWindowRun {
protected:
    ProbeWindowFailingCopies() : ProbeWindowRun(failing_probe("copy", {"busy"})) {}
};

// The whole window is drawn instead, and the program goes on: the changes
// reach the screen, in its own size and in full screen, and keys still count.
TEST_F(ProbeWindowFailingCopies, TheWholeWindowIsDrawnInsteadAndTheProgramGoesOn) {
    for (const Placement& placement : {window_as_opened, full_screen, window_as_opened}) {
        x11.resize(window, placement.window_width, placement.window_height);
        for (int phase : {0, 1, 0}) expect_window_shows(probe_picture(0, phase), placement);
    }
    type({"key", "a"});  // a and the end mark: four events, and the probe rests
    expect_window_shows(probe_picture(4, 2), window_as_opened);
}

// A program that fails after its window exists ends with its own code,
// though the window closes on the way out.
TEST(ProbeWindowFailing, ExitAfterTheWindowExistsKeepsItsCode) {
    XvfbServer xvfb;
    ChildProcess probe{{WINDOW_PROBE, "3"}, xvfb.display()};
    {
        X11Connection x11{xvfb.display()};
        const auto window = poll_for([&] { return x11.find_window(probe_title); });
        ASSERT_TRUE(window);
        ASSERT_EQ(run_to_end({"xdotool", "windowfocus", "--sync", std::to_string(*window), "key", "a"},
                             xvfb.display()),
                  0);
    }
    EXPECT_TRUE(exits_with(probe.wait_exit(patience), 3));
}

// Any other X error is a failure: one line, and code 1.
TEST(ProbeWindowFailing, AnXErrorOutsideACopyEndsItWithOneLineAndCodeOne) {
    XvfbServer xvfb;
    const std::filesystem::path errors = testing::TempDir() + "probe_errors_" + std::to_string(getpid());
    std::vector<std::string> command{"sh", "-c", "exec \"$@\" 2>\"$0\"", errors.string()};
    for (const std::string& part : failing_probe("swap")) command.push_back(part);
    ChildProcess probe{command, xvfb.display()};
    EXPECT_TRUE(exits_with(probe.wait_exit(patience), 1));
    std::ifstream file(errors);
    const std::string said((std::istreambuf_iterator<char>(file)), {});
    std::filesystem::remove(errors);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_TRUE(said.starts_with("ashgrave: X error: BadWindow")) << said;
}

TEST_F(ProbeWindow, CloseRequestEndsTheProgramAtOnceWithCodeZero) {
    x11.request_close(window);
    EXPECT_TRUE(exits_with(probe.wait_exit(patience), 0));
}

}  // namespace
}  // namespace window_test
