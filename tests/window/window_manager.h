#pragma once

#include <signal.h>

#include <memory>
#include <string>

#include "tests/window/child_process.h"

namespace window_test {

// Openbox on a display, as a desktop's window manager: it keeps windows full
// screen when they ask. Each start returns once it manages windows: those
// mapped from then on, and those already on the screen. Killed when dropped.
class WindowManager {
public:
    // Starts it.
    explicit WindowManager(std::string display);

    // Starts it again once ended.
    void start();
    // Sends it `signal` and returns once it has gone and its windows are
    // back on the bare screen: Openbox puts them there on SIGTERM, the X
    // server on SIGKILL.
    void end(int signal = SIGTERM);

private:
    std::string display_;
    std::unique_ptr<ChildProcess> process_;
};

}  // namespace window_test
