// Shows the probe's page in a real window and writes every key event
// ("event CODE") and every type-ahead entry ("char HEX HEX...") to standard
// output, one a line, until it is killed or its window is closed. The page
// shows the count of events logged.
//   window_probe [exit code]: with an exit code, the probe calls exit() with
//   it at the first key, as a failure deep in a library would.
//   window_probe busy: the probe changes a row of its page every pass until
//   the first key.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "screen/x11/window.h"
#include "tests/window/probe_page.h"

namespace {

int exit_code_at_first_key = -1;
bool busy_until_first_key = false;

void log_keys(screen::Screen& screen) {
    window_test::draw_probe_page(screen);
    int events_logged = 0;
    for (int pass = 0;; ++pass) {
        if (busy_until_first_key) window_test::show_busy_mark(screen, events_logged > 0 ? 2 : pass % 2);
        const int events_before = events_logged;
        while (int code = screen.read_key_event()) {
            if (exit_code_at_first_key >= 0) std::exit(exit_code_at_first_key);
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

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "busy") {
        busy_until_first_key = true;
    } else if (!mode.empty()) {
        exit_code_at_first_key = std::stoi(mode);
    }
    screen::run_in_window(log_keys);
}
