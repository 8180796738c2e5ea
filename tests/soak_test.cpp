// Whole games of random play, each from start-up and the prologue, checked
// against a model of the game: where the player stands (read from the
// screen, expected from the map and the moves typed), the pages, the clock,
// and the three endings with the program end. A third of the games head for
// the Count and win, a third end by a quit word, a third by the time running
// out. ASHGRAVE_SOAK_EVENTS sets the number of key events (presses and
// releases) in all: 10,000 by default, a million for a long run of about a
// minute. ASHGRAVE_SOAK_SEED sets the stream; a failure names the seed.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>
#include <sstream>
#include <string>

#include "adventure/command_input.h"
#include "adventure/fixed_responses.h"
#include "adventure/room_map.h"
#include "screen/key_codes.h"
#include "tests/game_run.h"
#include "tests/soak_model.h"
#include "tests/soak_screen.h"

namespace adventure_test {
namespace {

using screen::SpecialKey;

unsigned long from_environment(const char* name, unsigned long otherwise) {
    const char* value = std::getenv(name);
    return value ? std::stoul(value) : otherwise;
}

constexpr double countdown = 86400;
// No command is typed this close to the deadline, so that the time runs out
// only in a jump of the clock, where the soak knows what it expects.
constexpr double last_minute = 60;

enum class Fate { victory, quit_word, time_out };
constexpr const char* fate_names[] = {"the victory", "a quit word", "the time-out"};

class Soak {
public:
    Soak(unsigned long seed, long events) : seed_(seed), events_left_(events), random_(seed) {}

    bool events_left() const { return events_left_ > 0; }

    // One game from start-up to its program end, or until the events run out.
    void play(Fate fate) {
        fate_ = fate;
        ++games_;
        steps_ = 0;
        room_ = 1;
        quit_after_ = 3 + static_cast<int>(pick(30));
        log_.clear();
        GameRun game;
        game_ = &game;
        if (leave_prologue()) {
            while (events_left() && !::testing::Test::HasFailure() && next_step()) {
            }
        }
        game_ = nullptr;
    }

    // What the games did, in figures.
    std::string summary() const {
        std::ostringstream out;
        out << games_ << " games, " << commands_ << " commands (" << moves_ << " moves, " << pages_
            << " pages); ended by the victory " << victories_ << ", a quit word " << quits_
            << ", the time-out " << time_outs_;
        return out.str();
    }

private:
    screen::HeadlessRuntime& runtime() { return game_->runtime(); }
    std::vector<std::string> frame() { return runtime().frame_rows(); }

    std::size_t pick(std::size_t below) {
        return std::uniform_int_distribution<std::size_t>(0, below - 1)(random_);
    }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
    double between(double low, double high) { return std::uniform_real_distribution(low, high)(random_); }

    // ---- Keys ----

    void press(int code, std::string_view entry) {
        runtime().press(code, entry);
        --events_left_;
    }
    void release(int code) {
        runtime().release(code);
        --events_left_;
    }
    void tap(int code, std::string_view entry) {
        press(code, entry);
        if (!chance(0.1)) release(code);  // now and then a key is still held
    }
    void tap(SpecialKey key) {
        runtime().press_special(key);
        --events_left_;
        if (!chance(0.1)) {
            runtime().release_special(key);
            --events_left_;
        }
    }

    // Shift, Ctrl or Alt alone: a key event, but no type-ahead entry.
    void tap_modifier() {
        constexpr SpecialKey modifiers[]{SpecialKey::shift_left, SpecialKey::ctrl_right,
                                         SpecialKey::alt_left};
        tap(modifiers[pick(3)]);
    }

    // A key that makes a type-ahead entry, as ends a page or the program.
    void tap_entry_key() {
        constexpr SpecialKey specials[]{SpecialKey::up, SpecialKey::f1, SpecialKey::del,
                                        SpecialKey::page_down};
        switch (pick(5)) {
            case 0:
                return tap_character(static_cast<char>('a' + pick(26)));
            case 1:
                return tap_character(static_cast<char>('0' + pick(10)));
            case 2:
                return tap_character(" \r\x1b\b"[pick(4)]);
            default:
                return tap(specials[pick(4)]);
        }
    }

    void tap_character(char ch) { tap(static_cast<unsigned char>(ch), std::string(1, ch)); }

    // A key that leaves the typed line as it is.
    void tap_noise() {
        switch (pick(5)) {
            case 0:
                return tap_character(static_cast<char>('0' + pick(10)));
            case 1:
                return tap_character(".,!?\t\x1b"[pick(6)]);
            case 2:
                return tap_modifier();
            case 3:
                return tap(SpecialKey::left);
            default:
                return release(static_cast<int>(1 + pick(200)));  // a release nobody pressed
        }
    }

    // Types `line` as a player might: letters in either case, now and then a
    // key that adds nothing, or a wrong letter taken back with Backspace.
    // Returns the key events typed.
    long type(std::string_view line) {
        const long before = events_left_;
        for (char ch : line) {
            if (chance(0.08)) tap_noise();
            if (chance(0.05)) {
                tap_character(static_cast<char>('a' + pick(26)));
                tap_character('\b');
            }
            tap_character(static_cast<char>(chance(0.5) ? std::tolower(ch) : std::toupper(ch)));
        }
        return before - events_left_;
    }

    // Lets the command input take that many key events, one a pass.
    void run_passes(long events) {
        runtime().run_for(static_cast<double>(events + 3) / adventure::passes_per_second);
    }

    // ---- The clock ----

    double seconds_left() const { return deadline_ - game_->runtime().now(); }

    // A jump of the clock that either leaves more than the last minute or
    // runs the time out; never one in between.
    void jump_clock(double seconds) {
        const double left_after = seconds_left() - seconds;
        if (left_after < last_minute) seconds = seconds_left() + between(1, 7200);
        note("the clock moves on " + std::to_string(seconds) + " s");
        runtime().jump_clock(seconds);
    }

    bool time_is_up() const { return seconds_left() < 0; }

    // ---- Checks ----

    void note(std::string what) {
        log_.push_back("step " + std::to_string(steps_) + ": " + what);
        if (log_.size() > 12) log_.pop_front();
    }

    // What a failure shows: how to replay it, the last steps and the screen.
    std::string context() {
        std::ostringstream out;
        out << "seed " << seed_ << " (ASHGRAVE_SOAK_SEED), game " << games_ << " heading for "
            << fate_names[static_cast<int>(fate_)] << ", step " << steps_ << ", expected in room " << room_
            << "\n";
        for (const std::string& line : log_) out << "  " << line << "\n";
        out << "the screen:\n" << lines(frame());
        return out.str();
    }

    void expect_location(std::string_view echo = "") {
        const LocationShown shown = read_location(frame());
        std::string compass;
        for (std::size_t direction = 0; direction < 4; ++direction) {
            if (adventure::room_moves[room_][direction]) compass += "NESW"[direction];
        }
        EXPECT_EQ(shown.room, room_) << context();
        EXPECT_EQ(shown.compass, compass) << context();
        std::string prompt_row = "> " + std::string(echo);
        prompt_row.erase(prompt_row.find_last_not_of(' ') + 1);
        EXPECT_EQ(shown.prompt_row, prompt_row) << context();
        // The last pass came at most a pass ago; the clock shows whole seconds.
        ASSERT_TRUE(shown.clock_seconds.has_value()) << context();
        EXPECT_NEAR(*shown.clock_seconds, seconds_left(), 1.5) << context();
    }

    void expect_page(const ExpectedPage& page) {
        std::vector<std::string> rows = page.rows;
        rows.resize(screen::rows, "");
        EXPECT_EQ(lines(frame()), lines(rows)) << page.name << "\n" << context();
    }

    // "Press any key to continue" on row 30, and the program still running.
    void expect_program_end(std::string_view after) {
        EXPECT_EQ(frame()[29], "Press any key to continue") << "the program end after " << after << "\n"
                                                            << context();
        EXPECT_FALSE(runtime().ended()) << "ended before a key\n" << context();
    }

    // The program stays until a key that makes an entry, not Shift, Ctrl or
    // Alt alone, and then ends with exit code 0.
    void end_with_a_key() {
        runtime().run_for(between(0.1, 1));
        if (chance(0.5)) tap_modifier();
        runtime().run_for(0.2);
        EXPECT_FALSE(runtime().ended()) << "ended before a key\n" << context();
        tap_entry_key();
        runtime().run_for(0.15);  // the program end looks every 100 ms
        EXPECT_EQ(runtime().exit_code(), 0) << context();
        EXPECT_EQ(runtime().failure(), "") << context();
    }

    void expect_time_up() {
        expect_program_end("the time-out");
        EXPECT_TRUE(shows_time_up(frame())) << "expected the time-out\n" << context();
        ++time_outs_;
        end_with_a_key();
    }

    // ---- The game ----

    // Two keys that make entries leave the prologue; the clock starts then.
    bool leave_prologue() {
        runtime().run_for(between(0.05, 0.5));  // a display tick or more
        const std::vector<std::string> prologue = frame();
        EXPECT_TRUE(shows_prologue(prologue)) << context();
        if (chance(0.3)) runtime().jump_clock(between(0, 2 * countdown));  // no clock runs yet
        if (chance(0.3)) tap_modifier();
        tap_entry_key();
        runtime().run_for(0.1);
        EXPECT_EQ(lines(frame()), lines(prologue)) << "after one key\n" << context();
        tap_entry_key();
        deadline_ = runtime().now() + countdown;
        runtime().run_for(0.2);
        expect_location();
        return !::testing::Test::HasFailure();
    }

    // One command, or a move of the clock; false when the game has ended.
    bool next_step() {
        ++steps_;
        if (fate_ == Fate::time_out && chance(0.05)) return run_out_while_typing();
        if (seconds_left() < last_minute || (fate_ == Fate::time_out && chance(0.25))) {
            jump_clock(between(3, 12) * 3600);
            runtime().run_for(0.2);
            if (time_is_up()) {
                expect_time_up();
                return false;
            }
            expect_location();
            return true;
        }
        if (chance(0.1)) runtime().run_for(between(0, 2));  // the player thinks
        return command(next_line());
    }

    // To the last seconds, where the game goes on, and then past the deadline
    // with nothing typed: the time-out comes in the first pass after it.
    bool run_out_while_typing() {
        const double to_the_last_seconds = seconds_left() - between(0.3, 5);
        note("the clock moves on to " + std::to_string(seconds_left() - to_the_last_seconds) +
             " s before the end");
        runtime().jump_clock(to_the_last_seconds);
        runtime().run_for(0.1);
        expect_location();
        runtime().run_for(seconds_left() + 0.15);
        expect_time_up();
        return false;
    }

    std::string next_line() {
        if (fate_ == Fate::quit_word && steps_ > quit_after_) return std::string(quit_words[pick(4)]);
        if (fate_ == Fate::victory && chance(0.75)) {
            const int direction = step_towards_the_count(room_);
            if (direction < 0) return "use sword";
            return std::string(direction_words[direction][pick(3)]);
        }
        return any_line();
    }

    // Any of the things a player types, mostly moves.
    std::string any_line() {
        const std::size_t kind = pick(100);
        if (kind < 45) return std::string(direction_words[pick(4)][pick(3)]);
        if (kind < 52) return pick(2) ? "help" : "h";
        if (kind < 59) return std::string(std::array{"i", "inv", "items", "inventory"}[pick(4)]);
        if (kind < 75) {
            const std::vector<int> here = responses_answering_in(room_);
            const int entry = chance(0.8) ? here[pick(here.size())] : static_cast<int>(pick(45));
            return std::string(adventure::fixed_responses[entry].command);
        }
        if (kind < 80) return "use sword";
        if (kind < 85) return std::string(std::array{"", " ", "go  north", "go n", "walk"}[pick(5)]);
        std::string junk;
        for (std::size_t length = 1 + pick(6); junk.size() < length;)
            junk += "abcdeghijklmnoprstuvwxyz  "[pick(26)];
        return junk;
    }

    bool command(const std::string& words) {
        std::string line =
            std::string(pick(3) == 0 ? 1 : 0, ' ') + words + std::string(pick(3) == 0 ? 2 : 0, ' ');
        const Outcome outcome = outcome_of(line, room_);
        ++commands_;
        note("types \"" + line + "\" in room " + std::to_string(room_));
        std::string echo = line;
        std::transform(echo.begin(), echo.end(), echo.begin(), [](char ch) { return std::toupper(ch); });

        long events = type(line);
        if (chance(0.25)) {
            run_passes(events);
            expect_location(echo);  // not sent yet
            events = 0;
        }
        tap_character('\r');
        events += 2;
        if (chance(0.1)) tap_entry_key();  // typed ahead, before the game takes the line
        run_passes(events);

        if (outcome.end == GameEnd::quit_word) {
            expect_program_end("a quit word");
            expect_location(echo);  // the last frame of the input stays above it
            ++quits_;
            end_with_a_key();
            return false;
        }
        for (const ExpectedPage& page : outcome.pages) {
            ++pages_;
            expect_page(page);
            leave_page(page);
        }
        if (outcome.end == GameEnd::victory) {
            expect_program_end("the victory");
            EXPECT_TRUE(shows_victory(frame())) << "expected the victory\n" << context();
            ++victories_;
            end_with_a_key();
            return false;
        }
        if (outcome.room_after != room_) ++moves_;
        room_ = outcome.room_after;
        if (time_is_up()) {
            expect_time_up();
            return false;
        }
        expect_location();
        return true;
    }

    // A page stays while keys that make no entry come, and goes on the next
    // key that does; the help page also takes a first key of any kind.
    void leave_page(const ExpectedPage& page) {
        if (page.first_key_may_be_any) {
            if (chance(0.5)) {
                tap_modifier();
            } else {
                tap_entry_key();
            }
            runtime().run_for(0.1);
            expect_page(page);
        }
        if (chance(0.3)) {
            tap_modifier();
            runtime().run_for(0.1);
            expect_page(page);
        }
        if (fate_ == Fate::time_out && chance(0.2)) {
            jump_clock(between(3, 12) * 3600);  // the time runs out while the page is read
            runtime().run_for(0.1);
            expect_page(page);
        }
        tap_entry_key();
        runtime().run_for(0.2);
    }

    const unsigned long seed_;
    long events_left_;
    std::mt19937_64 random_;
    GameRun* game_ = nullptr;
    Fate fate_ = Fate::victory;
    int games_ = 0;
    int steps_ = 0;
    int quit_after_ = 0;
    int room_ = 1;
    double deadline_ = 0;
    std::deque<std::string> log_;
    int commands_ = 0;
    int moves_ = 0;
    int pages_ = 0;
    int victories_ = 0;
    int quits_ = 0;
    int time_outs_ = 0;
};

TEST(Soak, RandomGamesKeepToTheModelOfTheGame) {
    const long events = static_cast<long>(from_environment("ASHGRAVE_SOAK_EVENTS", 10000));
    const unsigned long seed = from_environment("ASHGRAVE_SOAK_SEED", 20261214);
    std::printf("soak: %ld key events, seed %lu\n", events, seed);
    Soak soak(seed, events);
    for (int game = 0; soak.events_left() && !HasFailure(); ++game) soak.play(static_cast<Fate>(game % 3));
    std::printf("soak: %s\n", soak.summary().c_str());
}

}  // namespace
}  // namespace adventure_test
