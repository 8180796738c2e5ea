// A long stream of random keys and clock moves against the whole game: it
// must never crash or hang, never leave the map, and end only by a quit word,
// the victory or the time running out. ASHGRAVE_SOAK_EVENTS sets the length
// (a million for the long run), ASHGRAVE_SOAK_SEED the stream.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "tests/game_run.h"

namespace adventure_test {
namespace {

unsigned long from_environment(const char* name, unsigned long otherwise) {
    const char* value = std::getenv(name);
    return value ? std::stoul(value) : otherwise;
}

enum class Ending { quit_word, victory, time_up };

// Which of the three endings the screen shows, by its last look.
Ending ending_shown(GameRun& game) {
    auto rows = game.rows();
    if (rows[4] == "/ Game Over...") return Ending::time_up;
    if (rows[12] == "/            Thank you for playing") return Ending::victory;
    const std::string& command = game.state().command_line;
    EXPECT_TRUE(command == "END" || command == "QUIT" || command == "EXIT" || command == "Q")
        << "the game ended after \"" << command << "\"" << testing::PrintToString(rows);
    return Ending::quit_word;
}

class KeyStream {
public:
    explicit KeyStream(unsigned long seed) : random_(seed) {}

    // Presses or releases one random key; mostly letters that walk the map.
    void play_one(screen::HeadlessRuntime& runtime) {
        using screen::SpecialKey;
        static const std::string letters = "nnneeesssswwwwabcdefghijklmopqrtuvxyz ";
        static const SpecialKey specials[] = {SpecialKey::up,         SpecialKey::left,
                                              SpecialKey::f1,         SpecialKey::del,
                                              SpecialKey::shift_left, SpecialKey::ctrl_right,
                                              SpecialKey::alt_left};
        int kind = pick(100);
        if (kind < 70) {
            char letter = letters[pick(letters.size())];
            press_and_maybe_release(runtime, letter, std::string(1, letter));
        } else if (kind < 80) {
            press_and_maybe_release(runtime, 13, "\r");
        } else if (kind < 85) {
            press_and_maybe_release(runtime, 8, "\b");
        } else if (kind < 90) {
            char digit = static_cast<char>('0' + pick(10));
            press_and_maybe_release(runtime, digit, std::string(1, digit));
        } else if (kind < 97) {
            SpecialKey key = specials[pick(std::size(specials))];
            runtime.press_special(key);
            if (pick(2)) runtime.release_special(key);
        } else {
            runtime.release(static_cast<int>(pick(200)));  // a release nobody pressed
        }
    }

    // Lets time pass: mostly a few passes, now and then hours at once.
    void move_clock(screen::HeadlessRuntime& runtime) {
        if (pick(2000) == 0) {
            runtime.jump_clock(static_cast<double>(pick(60000)));
        } else {
            runtime.run_for(pick(10) / 30.0);
        }
    }

    std::size_t pick(std::size_t below) {
        return std::uniform_int_distribution<std::size_t>(0, below - 1)(random_);
    }

private:
    void press_and_maybe_release(screen::HeadlessRuntime& runtime, int code, const std::string& entry) {
        runtime.press(code, entry);
        if (pick(10) != 0) runtime.release(code);
    }

    std::mt19937_64 random_;
};

TEST(Soak, RandomKeysAndClockNeverBreakTheGame) {
    const unsigned long events = from_environment("ASHGRAVE_SOAK_EVENTS", 20000);
    const unsigned long seed = from_environment("ASHGRAVE_SOAK_SEED", 20261214);
    std::printf("soak: %lu events, seed %lu\n", events, seed);
    KeyStream stream(seed);
    auto game = std::make_unique<GameRun>(1);
    int endings[3] = {};

    for (unsigned long event = 0; event < events; ++event) {
        stream.play_one(game->runtime());
        if (stream.pick(3) == 0) stream.move_clock(game->runtime());
        if (event % 64 != 0) continue;

        const int room = game->state().current_room;
        ASSERT_GE(room, 1) << "after event " << event;
        ASSERT_LE(room, 120) << "after event " << event;
        ASSERT_TRUE(game->runtime().failure().empty()) << game->runtime().failure();
        // The stream itself may already have pressed the key that closes it.
        if (game->row(30) == "Press any key to continue") {
            ++endings[static_cast<int>(ending_shown(*game))];
            if (!game->runtime().ended()) game->any_key();
            ASSERT_EQ(game->runtime().exit_code(), 0);
            game = std::make_unique<GameRun>(1);
        }
    }
    std::printf("soak: games ended by quit word %d, victory %d, time-out %d\n", endings[0], endings[1],
                endings[2]);
}

}  // namespace
}  // namespace adventure_test
