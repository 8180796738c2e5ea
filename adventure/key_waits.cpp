#include "adventure/key_waits.h"

namespace adventure {

void take_next_char(screen::Screen& screen) {
    // The runtime wakes us when an entry arrives, so a page that waits for
    // the player costs no processor time.
    while (screen.read_char().empty()) screen.wait_char();
}

void wait_for_key(screen::Screen& screen) {
    while (!screen.read_char().empty()) {
    }
    take_next_char(screen);
}

}  // namespace adventure
