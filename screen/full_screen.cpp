#include "screen/full_screen.h"

namespace screen {

void FullScreen::toggle(unsigned long request) {
    full_ = !full_;
    last_toggle_ = request;
}

void FullScreen::configured(WindowRect geometry, unsigned long serial) {
    // A window moved or resized by hand comes back there, too.
    if (!full_ && serial >= last_toggle_) windowed_ = geometry;
}

}  // namespace screen
