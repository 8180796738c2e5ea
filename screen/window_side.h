#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "screen/display_timing.h"
#include "screen/page.h"
#include "screen/screen.h"

namespace screen {

// The window's side of a Screen: what a window, real or headless, feeds in
// (keys, the Pause hold, display ticks, the close) and takes out (frames, the
// title). Any thread; the calls take the System's lock.
class WindowSide {
public:
    explicit WindowSide(Screen& screen) : screen_(screen) {}

    void press_key(int code, std::string_view entry);
    void release_key(int code);
    // While held (by the Pause key), the game stops at its next wait and
    // stays there; the clock goes on.
    void hold_game(bool held);
    // Shows page 0 while automatic display is on; DisplayTiming says when.
    void display_tick();
    // Called, lock held, when the window has something new to look at: a
    // title, a frame, or page 0 changed or awaited while automatic display is
    // on. Once, until the window next asks for display_need. Set before the
    // game starts.
    void set_wakeup(std::function<void()> wakeup);
    DisplayNeed display_need();
    // The page the window should show, if it changed since the last call.
    std::optional<Page> take_changed_frame();
    // The title, once when first set and again whenever it changes.
    std::optional<std::string> take_changed_title();
    // The headless runtime's window is closing: the game's next wait ends the
    // program. The real window ends the process itself when it closes.
    void request_close();
    // A copy of page 0 or 1, for a look at what the game drew.
    Page page(int index);

private:
    Screen& screen_;
};

}  // namespace screen
