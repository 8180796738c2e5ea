// Replays each transcript in tests/transcripts through the whole game, from
// start-up on, with the clock moved by hand, and compares every screen the
// player sees with the one written down. After a deliberate change,
//   ASHGRAVE_REWRITE_TRANSCRIPTS=1 build/tests/headless_tests --gtest_filter='Transcripts/*'
// writes the screens the game now shows into the files; review them with git diff.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "screen/key_codes.h"
#include "screen/page.h"
#include "tests/game_run.h"
#include "tests/transcript.h"

namespace adventure_test {
namespace {

// Read anew at each call; only the exact value "1" turns rewriting on, so an unset, empty or
// "true" value leaves the replay comparing.
bool rewriting() {
    const char* value = std::getenv("ASHGRAVE_REWRITE_TRANSCRIPTS");
    return value != nullptr && std::string_view(value) == "1";
}

// Characters are typed as they stand; {enter}, {backspace} and {shift} name keys.
void type_keys(screen::HeadlessRuntime& runtime, std::string_view keys) {
    // For example "ab{enter}" types "a", "b" and then "\n"; a "{" with no "}" takes the rest of
    // the text as the key's name and uses it all up.
    while (!keys.empty()) {
        if (keys.front() != '{') {
            runtime.type(keys.substr(0, 1));
            keys.remove_prefix(1);
            continue;
        }
        const std::size_t close = keys.find('}');
        const std::string_view name = keys.substr(1, close - 1);
        if (name == "enter") {
            runtime.type("\n");
        } else if (name == "backspace") {
            runtime.type("\b");
        } else if (name == "shift") {
            runtime.press_special(screen::SpecialKey::shift_left);
            runtime.release_special(screen::SpecialKey::shift_left);
        } else {
            throw std::runtime_error("no key called {" + std::string(name) + "}");
        }
        keys.remove_prefix(close == std::string_view::npos ? keys.size() : close + 1);
    }
}

void perform(screen::HeadlessRuntime& runtime, const std::string& action) {
    // Blank lines and "#" lines do nothing. The verb runs up to the first space, so "wait 0.5"
    // hands 0.5 to run_for and "jump 2" hands 2 to jump_clock; stod throws on a value that is not
    // a number, and the caller reports that as the step's failure.
    if (action.empty() || action.starts_with('#')) return;
    const std::size_t space = action.find(' ');
    const std::string verb = action.substr(0, space);
    const std::string argument = space == std::string::npos ? "" : action.substr(space + 1);
    if (verb == "keys") {
        type_keys(runtime, argument);
    } else if (verb == "wait") {
        runtime.run_for(std::stod(argument));
    } else if (verb == "jump") {
        runtime.jump_clock(std::stod(argument));
    } else {
        throw std::runtime_error("no action \"" + action + "\"");
    }
}

// Goes by the shown rows; a written screen with fewer rows compares its missing ones as empty.
// Numbers 1 to 9 get a leading space so they line up with 10 and up.
std::string row_diff(const std::vector<std::string>& expected, const std::vector<std::string>& shown) {
    std::ostringstream out;
    out << "row by row, \"-\" as written, \"+\" as the game shows it:\n";
    for (std::size_t row = 0; row < shown.size(); ++row) {
        const std::string written = row < expected.size() ? expected[row] : "";
        const std::string number = (row < 9 ? " " : "") + std::to_string(row + 1);
        if (written == shown[row]) {
            out << "   " << number << " |" << written << "\n";
        } else {
            out << " - " << number << " |" << written << "\n";
            out << " + " << number << " |" << shown[row] << "\n";
        }
    }
    return out.str();
}

class Replay : public testing::TestWithParam<std::filesystem::path> {};

TEST_P(Replay, ShowsEveryScreenAsWritten) {
    const std::filesystem::path& file = GetParam();
    // When rewriting, the reader accepts short or empty screens, since they are replaced below.
    Transcript transcript = read_transcript(file, rewriting());
    GameRun game;
    screen::HeadlessRuntime& runtime = game.runtime();
    // `where` grows with each action of the current step, so a failure names the step and every
    // action that led to it.
    for (std::size_t number = 1; TranscriptStep & step : transcript.steps) {
        std::string where = file.filename().string() + ", step " + std::to_string(number++) + " (line " +
                            std::to_string(step.line) + (step.expects_exit ? "" : ", " + step.screen_name) +
                            "), after\n";
        for (const std::string& action : step.actions) {
            if (!action.empty() && !action.starts_with('#')) where += "    " + action + "\n";
            try {
                perform(runtime, action);
            } catch (const std::exception& fault) {
                // FAIL returns from the test, so no later action or step runs after an action that
                // throws.
                FAIL() << where << fault.what();
            }
        }
        if (step.expects_exit) {
            // An exit step compares no screen; the runtime's failure text is added to explain an
            // unexpected code.
            ASSERT_EQ(runtime.exit_code(), step.exit_code) << where << runtime.failure();
            continue;
        }
        const std::vector<std::string> shown = runtime.frame_rows();
        if (rewriting()) {
            // `step` refers into `transcript`, so this replaces the written rows with the shown
            // ones, which are saved only at the end.
            step.screen = shown;
        } else if (step.screen != shown) {
            FAIL() << where << row_diff(step.screen, shown)
                   << "If the change is meant, rewrite the transcripts with\n"
                      "ASHGRAVE_REWRITE_TRANSCRIPTS=1 build/tests/headless_tests "
                      "--gtest_filter='Transcripts/*'\n"
                      "and review the difference with git diff.";
        }
    }
    // Reached only when no FAIL or ASSERT returned early, so a file is never written back after a
    // failed step.
    if (rewriting()) write_transcript(file, transcript);
}

// Each test is named after its transcript's file stem.
INSTANTIATE_TEST_SUITE_P(Transcripts, Replay, testing::ValuesIn(transcript_files()),
                         [](const testing::TestParamInfo<std::filesystem::path>& info) {
                             return info.param.stem().string();
                         });

}  // namespace
}  // namespace adventure_test
