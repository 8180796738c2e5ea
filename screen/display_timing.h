#pragma once

#include <limits>
#include <optional>

namespace screen {

// Frames a second that automatic display shows at most.
constexpr int display_rate = 30;

// What automatic display asks of the window now: nothing, a tick for a page
// 0 that changed, or a tick that the game waits for (present_frame).
enum class DisplayNeed { none, page_changed, frame_awaited };

// When automatic display's ticks come, for the real window and the headless
// one alike: at most display_rate a second, and only when the screen needs
// one. A page that changes is shown once the game has had a moment to finish
// drawing it, so that no half-drawn page flashes up; a frame the game waits
// for comes as soon as the rate allows. Whoever gives the ticks owns this.
class DisplayTiming {
public:
    // A changed page is shown this long after the change was first seen.
    static constexpr double drawing_time = 0.004;

    // When the next tick is due for what the screen needs now, seen at `now`:
    // none while it needs none; `now` itself when at once.
    std::optional<double> next_tick(DisplayNeed need, double now);
    // A tick was given at `now`.
    void ticked(double now);

private:
    std::optional<double> page_changed_since_;
    double last_tick_ = -std::numeric_limits<double>::infinity();
};

}  // namespace screen
