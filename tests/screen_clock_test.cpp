// Time: clock readings at a resolution, and pacing a loop.

#include <gtest/gtest.h>

#include <vector>

#include "screen/clock_rules.h"
#include "screen/headless.h"
#include "screen/screen.h"

namespace screen {
namespace {

// Ties go to the even multiple: 1000.5 at resolution 1 gives 1000, and 1001.5 gives 1002.
TEST(ClockRules, RoundsToTheNearestMultipleHalfwayToEven) {
    struct Case {
        double seconds, resolution, expected;
    };
    // The ties use values that are exact in binary, so each one really is halfway and tests the
    // tie rule rather than ordinary rounding.
    const Case cases[] = {
        // Halves that are exact in binary.
        {1000.25, 0.5, 1000.0},
        {1000.75, 0.5, 1001.0},
        {1000.5, 1, 1000},
        {1001.5, 1, 1002},
        {-1.5, 1, -2},
        {1001.49, 1, 1001},
        {1001.51, 1, 1002},
        // Ordinary cases.
        {12.34, 0.1, 12.3},
        {12.36, 0.1, 12.4},
        {1234.5674, 0.001, 1234.567},
        {1234.5676, 0.001, 1234.568},
        {86399.9996, 0.001, 86400},
    };
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so results such as 12.3, which binary
    // cannot hold exactly, still compare equal.
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(round_to_resolution(c.seconds, c.resolution), c.expected)
            << c.seconds << " at " << c.resolution;
    }
}

TEST(ClockRules, ClockReadingRoundsTheSystemsClock) {
    ManualSystem system;
    Screen screen{system};
    // Sets the time while holding the system's lock, which is released when the lambda returns.
    auto set_time = [&](double seconds) {
        auto lock = system.lock();
        system.set_time_quietly(seconds);
    };
    set_time(1000.5);
    // The same instant reads 1000 at whole seconds by the tie rule, but keeps its half at
    // millisecond resolution.
    EXPECT_EQ(screen.clock_reading(1), 1000);
    EXPECT_EQ(screen.clock_reading(0.001), 1000.5);
    set_time(1001.5);
    EXPECT_EQ(screen.clock_reading(1), 1002);
}

TEST(ClockRules, PacerKeepsItsGridUpTo32MsLateAndResetsLater) {
    struct Call {
        const char* what;
        double now;
        double wake;  // when the call returns
    };
    // Ten passes a second: each call is due 0.1 s after the reference.
    const Call calls[] = {
        {"first call: at once", 5.0, 5.0},
        {"early: sleeps until due", 5.05, 5.1},
        {"exactly on time", 5.2, 5.2},
        {"31 ms late: at once, grid kept", 5.331, 5.331},
        {"grid kept: due at 5.4", 5.35, 5.4},
        {"33 ms late: at once, grid reset", 5.533, 5.533},
        {"reset: due 0.1 s after the late call", 5.6, 5.633},
    };
    // One pacer for all the calls, because each expected wake time depends on the reference left
    // by the call before.
    RatePacer pacer;
    for (const Call& call : calls) {
        EXPECT_NEAR(pacer.next_pass(call.now, 10), call.wake, 1e-9) << call.what;
    }
}

TEST(ClockPacing, LimitRateSleepsUntilEachPassIsDue) {
    std::vector<double> passes;
    HeadlessRuntime runtime([&](Screen& screen) {
        for (;;) {
            screen.limit_rate(10);
            passes.push_back(screen.clock_reading(1e-6));
        }
    });
    const double start = runtime.now();
    runtime.run_for(0.35);
    // Passes fall at the start, +0.1, +0.2 and +0.3 s; the one due at +0.4 lies beyond the 0.35 s
    // run.
    ASSERT_EQ(passes.size(), 4u);
    for (std::size_t i = 0; i < passes.size(); ++i) {
        EXPECT_NEAR(passes[i], start + 0.1 * i, 1e-5) << "pass " << i;
    }
}

}  // namespace
}  // namespace screen
