#include "screen/full_screen.h"

namespace screen {

FullScreen::Way FullScreen::toggle(unsigned long request, bool manager_runs) {
    if (full_ && by_manager_ && !manager_runs) {
        // The manager that made it full has ended and left the window as it
        // chose: Openbox gives it back its size as it ends, one killed leaves
        // it full. The window's own requests go on from there.
        full_ = latest_.width >= screen_.width && latest_.height >= screen_.height;
        if (!full_) windowed_ = latest_;
    }
    full_ = !full_;
    last_toggle_ = request;
    // A manager that starts while the window fills the screen by our own
    // requests knows nothing of it: our requests give the window back.
    if (full_) by_manager_ = manager_runs;
    return by_manager_ && manager_runs ? Way::manager : Way::own_requests;
}

void FullScreen::configured(WindowRect geometry, unsigned long serial) {
    if (serial < last_toggle_) return;
    latest_ = geometry;
    // A window moved or resized by hand comes back there, too.
    if (!full_) windowed_ = geometry;
}

}  // namespace screen
