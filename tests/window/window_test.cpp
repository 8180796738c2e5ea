// The runtime in a real window: an Xvfb of the test's own, the probe program
// showing its page and logging its keys, xdotool typing, Xlib looking.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "screen/headless.h"
#include "screen/key_codes.h"
#include "screen/render.h"
#include "tests/window/child_process.h"
#include "tests/window/poll.h"
#include "tests/window/probe_page.h"
#include "tests/window/x11_window.h"
#include "tests/window/xvfb_server.h"

namespace window_test {
namespace {

using namespace std::chrono_literals;
using screen::SpecialKey;

// A slow, busy CI machine may take seconds for what takes milliseconds here.
constexpr auto patience = 30s;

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
// of key events, drawn by its own renderer.
Picture probe_picture(int key_events) {
    screen::HeadlessRuntime runtime([key_events](screen::Screen& screen) {
        draw_probe_page(screen);
        show_key_count(screen, key_events);
        screen.wait_char();
    });
    runtime.run_for(0.1);
    return {screen::pixel_width, screen::pixel_height, screen::render_page(runtime.last_frame())};
}

// The picture with each pixel made a square of `scale` by `scale`.
Picture stretched(const Picture& picture, int scale) {
    Picture result{picture.width * scale, picture.height * scale, {}};
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            auto pixel = picture.rgba.begin() + ((y / scale) * picture.width + x / scale) * 4;
            result.rgba.insert(result.rgba.end(), pixel, pixel + 4);
        }
    }
    return result;
}

// How many pixels of what the screen shows of the window differ from the
// same part of `expected`; none can be compared when the window is larger.
std::optional<int> differing_pixels(const X11Connection::Image& shot, const Picture& expected) {
    if (shot.rgba.empty() || shot.left + shot.width > expected.width ||
        shot.top + shot.height > expected.height) {
        return std::nullopt;
    }
    int differing = 0;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            auto shown = shot.rgba.begin() + (y * shot.width + x) * 4;
            auto wanted = expected.rgba.begin() + ((shot.top + y) * expected.width + shot.left + x) * 4;
            if (!std::equal(shown, shown + 4, wanted)) ++differing;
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

// The probe in its window on an Xvfb of the test's own.
class ProbeWindow : public testing::Test {
protected:
    // Sends keys with xdotool (its key commands, e.g. "keydown", "shift"),
    // then a "z" to mark their end, and returns what the probe logged up to
    // that mark. The mark's press, release and entry are left out.
    KeyLog type(std::vector<std::string> keys) {
        run_xdotool({"windowfocus", "--sync", std::to_string(window)});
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

    // Waits until the screen shows the window as `expected`: all of it,
    // moved to the screen's corner first; or, where it may hang over the
    // screen's edge, the part that lies on the screen. If that does not come
    // in time, tells how many pixels differ and saves both pictures.
    void expect_window_shows(const Picture& expected, bool may_hang_over_edge = false) {
        if (!may_hang_over_edge) x11.move_to_corner(window);
        X11Connection::Image shot;
        std::optional<int> differing;
        bool same = poll_for([&] {
            shot = x11.screenshot(window);
            differing = differing_pixels(shot, expected);
            bool whole = shot.width == expected.width && shot.height == expected.height;
            return differing == 0 && (whole || may_hang_over_edge);
        });
        if (same) return;

        save_ppm("probe_window_shown.ppm", shot.width, shot.height, shot.rgba);
        save_ppm("probe_window_expected.ppm", expected.width, expected.height, expected.rgba);
        ADD_FAILURE() << "the screen shows " << shot.width << " by " << shot.height
                      << " pixels of the window from " << shot.left << ", " << shot.top << "; "
                      << (differing ? std::to_string(*differing) : "all") << " of them differ from the "
                      << expected.width << " by " << expected.height
                      << " expected; see probe_window_shown.ppm"
                      << " and probe_window_expected.ppm in " << std::filesystem::current_path();
    }

    void run_xdotool(std::vector<std::string> args) {
        args.insert(args.begin(), "xdotool");
        int status = run_to_end(args, xvfb.display());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            throw std::runtime_error("xdotool failed: " + args[1]);
        }
    }

    XvfbServer xvfb;
    X11Connection x11{xvfb.display()};
    ChildProcess probe{{WINDOW_PROBE}, xvfb.display()};
    Window window = [this] {
        auto found = poll_for([this] { return x11.find_window(probe_title); });
        if (!found) throw std::runtime_error("the probe's window did not appear");
        return *found;
    }();
};

TEST_F(ProbeWindow, ShowsThePagePixelForPixelAsTheRuntimeDrawsIt) { expect_window_shows(probe_picture(0)); }

TEST_F(ProbeWindow, RedrawsRowsThatChangeInTheMiddleOfThePage) {
    expect_window_shows(probe_picture(0));
    type({"key", "a"});  // a and the end mark: four events
    expect_window_shows(probe_picture(4));
}

// Without a window manager, full screen is a window of the screen's size,
// twice the picture's. The window is not moved, before or after: moving it
// would redraw it.
TEST_F(ProbeWindow, AltEnterStretchesThePictureOverTheScreen) {
    type({"keydown", "alt", "key", "Return", "keyup", "alt"});  // Alt twice and the end mark
    expect_window_shows(stretched(probe_picture(4), 2), true);
    type({"key", "a"});
    expect_window_shows(stretched(probe_picture(8), 2), true);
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
    std::optional<int> status = probe.wait_exit(patience);
    ASSERT_TRUE(status) << "the probe still runs";
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 3);
}

TEST_F(ProbeWindow, CloseRequestEndsTheProgramAtOnceWithCodeZero) {
    x11.request_close(window);
    std::optional<int> status = probe.wait_exit(patience);
    ASSERT_TRUE(status) << "the probe still runs";
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 0);
}

}  // namespace
}  // namespace window_test
