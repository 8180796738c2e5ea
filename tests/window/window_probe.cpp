// Shows the probe's page in a real window and writes every key event
// ("event CODE") and every type-ahead entry ("char HEX HEX...") to standard
// output, one a line, until it is killed or its window is closed. The page
// shows the count of events logged.

#include <cstdio>
#include <string>

#include "screen/window.h"
#include "tests/window/probe_page.h"

namespace {

void log_keys(screen::Screen& screen) {
    window_test::draw_probe_page(screen);
    int events_logged = 0;
    for (;;) {
        const int events_before = events_logged;
        while (int code = screen.read_key_event()) {
            std::printf("event %d\n", code);
            ++events_logged;
        }
        if (events_logged != events_before) window_test::show_key_count(screen, events_logged);
        for (std::string entry; !(entry = screen.read_char()).empty();) {
            std::printf("char");
            for (unsigned char byte : entry) std::printf(" %02x", byte);
            std::printf("\n");
        }
        std::fflush(stdout);
        screen.limit_rate(100);
    }
}

}  // namespace

int main() { screen::run_in_window(log_keys); }
