/*
 * Routes every way the window side can end the process to a direct _exit, so no exit handler
 * registered earlier runs and turns a failure into a normal close.
 */
#include "screen/x11/exit_rules.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "screen/program_name.h"

namespace screen {
namespace {

void exit_at_once(int status, void*) {
    std::fflush(nullptr);
    // Handlers registered before this one run after it on exit(); _exit here stops them and keeps
    // the status.
    _exit(status);
}

bool (*recovered_by_window)(const XErrorEvent&) = nullptr;

int on_x_error(Display* display, XErrorEvent* error) {
    // Returning 0 lets Xlib carry on after an error the window has claimed.
    if (recovered_by_window(*error)) return 0;
    char text[160];
    XGetErrorText(display, error->error_code, text, sizeof text);
    char message[240];
    std::snprintf(message, sizeof message, "X error: %s (request %d)", text, error->request_code);
    fail(message);
}

int on_display_lost(Display*) { fail("lost the connection to the display"); }

}  // namespace

void catch_x_errors(bool (*recovers)(const XErrorEvent& error)) {
    recovered_by_window = recovers;
    // Xlib's own handlers would call exit(), which freeglut's clean-up would
    // then turn into a close and code 0.
    XSetErrorHandler(on_x_error);
    XSetIOErrorHandler(on_display_lost);
}

void keep_exit_codes() { on_exit(exit_at_once, nullptr); }

void fail(std::string_view message) {
    std::fprintf(stderr, "%s: %.*s\n", program_name, static_cast<int>(message.size()), message.data());
    std::fflush(nullptr);
    _exit(1);
}

}  // namespace screen
