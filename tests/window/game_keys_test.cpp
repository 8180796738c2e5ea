// The game in its window with keys as a keyboard sends them: Ctrl+Space,
// keys held down, Pause, the keys that end the program at once, keys that
// only a second look at the keyboard sees; and the ways the program ends,
// what it leaves behind, and what it makes of a command line.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "screen/render.h"
#include "tests/game_run.h"
#include "tests/window/exit_status.h"
#include "tests/window/game_window.h"
#include "tests/window/poll.h"
#include "tests/window/screen_reader.h"
#include "tests/window/x11_window.h"

namespace window_test {
namespace {

using namespace std::chrono_literals;
using adventure_test::lines;
using std::chrono::steady_clock;

// What stands after the prompt "> ", trailing spaces removed, with the rows
// it runs on to (a text that no longer fits the prompt's row starts on the
// next); none when no row holds the prompt.
std::optional<std::string> typed_text(const ScreenRows& rows) {
    auto prompt = std::find_if(rows.begin(), rows.end(),
                               [](const std::string& row) { return row == ">" || row.starts_with("> "); });
    if (prompt == rows.end()) return std::nullopt;
    std::string typed = prompt->substr(std::min<std::size_t>(2, prompt->size()));
    for (auto row = prompt + 1; row != rows.end(); ++row) typed += *row;
    return typed;
}

bool shows_prologue(const ScreenRows& rows) {
    return rows.size() > 3 && rows[3].starts_with("|/") && !typed_text(rows);
}

bool shows_inventory(const ScreenRows& rows) { return !rows.empty() && rows[0] == "INVENTORY..."; }

// Waits until the prompt shows exactly `text` typed.
testing::AssertionResult prompt_shows(GameWindow& game, const std::string& text,
                                      std::chrono::milliseconds patience = game_patience) {
    if (game.wait_for([&](const ScreenRows& rows) { return typed_text(rows) == text; }, patience)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the prompt should show \"" << text << "\", but the window shows\n"
                                       << lines(game.last_seen());
}

testing::AssertionResult reach_prompt(GameWindow& game) {
    if (!game.wait_for(shows_prologue)) return testing::AssertionFailure() << "no prologue";
    game.answer("space");
    game.answer("space");
    return prompt_shows(game, "");
}

testing::AssertionResult reach_inventory_page(GameWindow& game) {
    if (auto reached = reach_prompt(game); !reached) return reached;
    game.type("i");
    game.key("Return");
    if (!game.wait_for(shows_inventory)) return testing::AssertionFailure() << "no inventory page";
    game.wait_until_still();
    return testing::AssertionSuccess();
}

TEST(KeysInTheWindow, CtrlSpaceIsASpaceAndLeavesNothingBehind) {
    GameWindow game;
    ASSERT_TRUE(game.wait_for(shows_prologue));
    game.wait_until_still();
    // Two keys leave the prologue; the command input then drops every key
    // that came before it.
    game.key("ctrl+space");
    game.key("e");
    ASSERT_TRUE(prompt_shows(game, ""));
    game.type("x");
    ASSERT_TRUE(prompt_shows(game, "X")) << "a key from before the command came through";

    game.key("BackSpace");
    game.type("use");
    game.key("ctrl+space");
    game.type("sword");
    EXPECT_TRUE(prompt_shows(game, "USE SWORD"));
}

// Counts the presses of the key, repeats included, that X sends the game's
// window until it sends the key's release; none if that does not come.
std::optional<int> presses_until_release(GameWindow& game, const std::string& key,
                                         X11Connection::KeyTally tally = {}) {
    const bool released = poll_for(game_patience, 20ms, [&] {
        game.x11().count_key_events(key, tally);
        return tally.released;
    });
    if (!released) return std::nullopt;
    return tally.presses;
}

// The game types one letter for each press that X sent its window while the
// key was held, and nothing after the release: a key typed afterwards stands
// right after them. The test counts those presses itself, as the repeats
// come as fast as a busy X server makes them.
TEST(KeysInTheWindow, AHeldKeyTypesWhileHeldAndStopsWhenLetGo) {
    GameWindow game;
    ASSERT_TRUE(reach_prompt(game));
    game.x11().watch_keys(game.window());
    game.xdotool({"keydown", "a", "sleep", "4", "keyup", "a"});
    const std::optional<int> presses = presses_until_release(game, "a");
    ASSERT_TRUE(presses) << "X never sent the key's release";
    EXPECT_GE(*presses, 20) << "the key repeats while held";
    const std::string letters(*presses, 'A');
    ASSERT_TRUE(prompt_shows(game, letters));
    game.type("b");
    ASSERT_TRUE(prompt_shows(game, letters + "B")) << "the game typed more after the key was let go";

    // Backspace held until it has gone on past the start of the line takes
    // all of it away, and nothing after the release.
    const int line_length = *presses + 1;
    game.xdotool({"keydown", "BackSpace"});
    X11Connection::KeyTally backspaces;
    const bool past_the_start = poll_for(game_patience, 20ms, [&] {
        game.x11().count_key_events("BackSpace", backspaces);
        return backspaces.presses >= line_length + 5;
    });
    game.xdotool({"keyup", "BackSpace"});
    ASSERT_TRUE(past_the_start) << "Backspace repeated " << backspaces.presses << " times";
    ASSERT_TRUE(presses_until_release(game, "BackSpace", backspaces)) << "X never sent Backspace's release";
    EXPECT_TRUE(prompt_shows(game, ""));
    game.type("b");
    EXPECT_TRUE(prompt_shows(game, "B")) << "the game took more away after Backspace was let go";
}

TEST(KeysInTheWindow, PauseHoldsTheGameUntilAKeyWhichIsSwallowed) {
    GameWindow game;
    ASSERT_TRUE(reach_prompt(game));
    game.type("ab");
    ASSERT_TRUE(prompt_shows(game, "AB"));
    game.key("Pause");
    game.wait_until_still();
    const ScreenRows held = game.rows();
    const std::optional<int> clock_when_held = clock_shown(held[1]);
    ASSERT_TRUE(clock_when_held) << lines(held);
    std::this_thread::sleep_for(2500ms);
    EXPECT_EQ(lines(game.rows()), lines(held)) << "the clock on screen stands still";

    game.key("c");  // ends the Pause, and types nothing
    const auto resumed = game.wait_for([&](const ScreenRows& rows) { return rows[1] != held[1]; });
    ASSERT_TRUE(resumed) << "the game goes on after a key";
    EXPECT_LE(clock_shown((*resumed)[1]).value_or(0), *clock_when_held - 2)
        << "the countdown went on meanwhile";
    game.type("d");
    EXPECT_TRUE(prompt_shows(game, "ABD"));
}

// Closing the window, Ctrl+Break and Alt+F4 end the game at once, with code
// 0, wherever it is.
struct EndingCase {
    const char* name;
    std::function<testing::AssertionResult(GameWindow&)> reach;
    std::function<void(GameWindow&)> end;
};

void PrintTo(const EndingCase& c, std::ostream* out) { *out << c.name; }

class EndingAtOnce : public testing::TestWithParam<EndingCase> {};

TEST_P(EndingAtOnce, EndsTheGameWithCodeZero) {
    GameWindow game;
    ASSERT_TRUE(GetParam().reach(game));
    GetParam().end(game);
    EXPECT_TRUE(exits_with(game.wait_exit(10s), 0));
}

testing::AssertionResult reach_prologue(GameWindow& game) {
    if (!game.wait_for(shows_prologue)) return testing::AssertionFailure() << "no prologue";
    game.wait_until_still();
    return testing::AssertionSuccess();
}

testing::AssertionResult reach_typed_command(GameWindow& game) {
    if (auto reached = reach_prompt(game); !reached) return reached;
    game.type("look");
    return prompt_shows(game, "LOOK");
}

void close_window(GameWindow& game) { game.request_close(); }
void ctrl_break(GameWindow& game) { game.key("ctrl+Break"); }
void alt_f4(GameWindow& game) { game.key("alt+F4"); }

INSTANTIATE_TEST_SUITE_P(
    KeysInTheWindow, EndingAtOnce,
    testing::Values(EndingCase{"CloseWhileThePrologueWaits", reach_prologue, close_window},
                    EndingCase{"CloseWhileACommandIsTyped", reach_typed_command, close_window},
                    EndingCase{"CloseWhileAPageWaits", reach_inventory_page, close_window},
                    EndingCase{"CtrlBreakWhileACommandIsTyped", reach_typed_command, ctrl_break},
                    EndingCase{"CtrlBreakWhileAPageWaits", reach_inventory_page, ctrl_break},
                    EndingCase{"AltF4WhileACommandIsTyped", reach_typed_command, alt_f4},
                    EndingCase{"AltF4WhileAPageWaits", reach_inventory_page, alt_f4}),
    [](const testing::TestParamInfo<EndingCase>& info) { return info.param.name; });

TEST(KeysInTheWindow, KeypadFiveAndTheWindowsKeyLeaveAPage) {
    GameWindow game;
    ASSERT_TRUE(reach_inventory_page(game));
    for (const char* key : {"KP_Begin", "super"}) {
        SCOPED_TRACE(key);
        game.answer(key);
        EXPECT_TRUE(prompt_shows(game, ""));
        game.type("i");
        game.key("Return");
        ASSERT_TRUE(game.wait_for(shows_inventory));
        game.wait_until_still();
    }
}

// As a desktop lists the window, names it minimised, and finds the process
// to end when the window stops answering.
TEST(GameProcess, NamesItsWindowForTheDesktop) {
    GameWindow game;
    ASSERT_TRUE(game.wait_for(shows_prologue));
    EXPECT_TRUE(
        poll_for(game_patience, 20ms, [&] { return game.x11().icon_name(game.window()) == game_title; }))
        << "icon name: \"" << game.x11().icon_name(game.window()) << "\"";
    EXPECT_EQ(game.x11().window_class(game.window()),
              std::make_pair(std::string("ashgrave"), std::string("Ashgrave")));
    EXPECT_EQ(game.x11().process_id(game.window()), static_cast<unsigned long>(game.pid()));
}

TEST(GameProcess, IgnoresItsCommandLine) {
    // freeglut would look for a display that is not there, and stop at a
    // "-geometry" without its value.
    GameWindow game({game_program(), "-display", "nowhere:0", "-geometry"});
    ASSERT_TRUE(reach_prompt(game));
    game.request_close();
    EXPECT_TRUE(exits_with(game.wait_exit(game_patience), 0));
}

// A path of its own for this test, removed when done.
struct TemporaryFolder {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("ashgrave-test-" + std::to_string(getpid()) + "-" +
                                  std::to_string(steady_clock::now().time_since_epoch().count()));
    TemporaryFolder() { std::filesystem::create_directories(path); }
    ~TemporaryFolder() { std::filesystem::remove_all(path); }
};

std::string read_file(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(GameProcess, LosingTheDisplayEndsItWithAFailureAndOneLine) {
    TemporaryFolder folder;
    const auto errors = folder.path / "stderr";
    std::optional<XvfbServer> xvfb{std::in_place};
    // The shell only points the game's standard error at a file.
    ChildProcess game({"sh", "-c", "exec \"$0\" 2>\"$1\"", game_program(), errors}, xvfb->display());
    {
        // The prologue on screen: the window is up and takes its keys.
        X11Connection x11{xvfb->display()};
        const auto window = poll_for(game_patience, 20ms, [&] { return x11.find_window(game_title); });
        ASSERT_TRUE(window);
        ASSERT_TRUE(poll_for(game_patience, 20ms, [&] {
            const X11Connection::Image shot = x11.screenshot(*window);
            return shot.width == screen::pixel_width && shot.height == screen::pixel_height &&
                   shows_prologue(read_screen(shot.rgba));
        }));
    }
    xvfb.reset();
    EXPECT_TRUE(exits_with(game.wait_exit(game_patience), 1));
    const std::string said = read_file(errors);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_TRUE(said.starts_with("ashgrave: ")) << said;
}

// Lines of an strace log of file and network calls that create, write,
// rename or remove a file or folder, or reach anything but the display.
std::vector<std::string> writes_and_sockets(const std::string& log, const std::string& display_socket) {
    static const std::regex writing(
        R"((open|openat|creat)\(.*(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC)|\b(mkdir|mkdirat|rename|renameat2?|unlink|unlinkat|rmdir|link|linkat|symlink|symlinkat|truncate|chmod|chown|utimensat)\(|\bconnect\()");
    std::vector<std::string> found;
    std::istringstream lines_of_log(log);
    for (std::string line; std::getline(lines_of_log, line);) {
        if (!std::regex_search(line, writing)) continue;
        if (line.find("connect(") != std::string::npos && line.find(display_socket) != std::string::npos)
            continue;
        found.push_back(line);
    }
    return found;
}

TEST(GameProcess, WritesNoFileAndReachesNothingButTheDisplay) {
    TemporaryFolder home;
    const auto cache = home.path / "cache";
    std::filesystem::create_directories(cache);
    const auto log = home.path / "strace.log";
    {
        // The game is strace's child here, so the test follows the screen
        // alone: two keys that may wait in the buffer for the prologue, and
        // one for the program end, whose prompt shows only once it drops
        // the keys that came before.
        GameWindow game({"env", "HOME=" + home.path.string(), "XDG_CACHE_HOME=" + cache.string(), "strace",
                         "-f", "-qq", "-o", log.string(), "-e", "trace=%file,%network", game_program()});
        ASSERT_TRUE(game.wait_for(shows_prologue));
        game.key("space");
        game.key("space");
        // The clock shows once the command input has dropped the keys that
        // came before it.
        ASSERT_TRUE(game.wait_for([](const ScreenRows& rows) { return clock_shown(rows[1]).has_value(); }));
        game.type("quit");
        ASSERT_TRUE(prompt_shows(game, "QUIT"));
        game.key("Return");
        ASSERT_TRUE(
            game.wait_for([](const ScreenRows& rows) { return rows.back() == "Press any key to continue"; }));
        game.key("x");
        EXPECT_TRUE(exits_with(game.wait_exit(game_patience), 0));
    }
    const std::string display_socket = "/tmp/.X11-unix/X";
    const std::vector<std::string> found = writes_and_sockets(read_file(log), display_socket);
    EXPECT_TRUE(found.empty()) << lines(found);
    EXPECT_TRUE(std::filesystem::is_empty(cache)) << "the cache folder stays empty";
}

}  // namespace
}  // namespace window_test
