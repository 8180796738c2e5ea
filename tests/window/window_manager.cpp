#include "tests/window/window_manager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <sys/wait.h>

#include <chrono>
#include <stdexcept>
#include <utility>
#include <vector>

#include "tests/window/poll.h"
#include "tests/window/x11_window.h"

namespace window_test {
namespace {

using namespace std::chrono_literals;

// The first start on a machine may build the font caches for Openbox's
// theme: eight such starts side by side took half a minute on a busy machine.
constexpr auto patience = 120s;

// Our own connection to the display, to see the manager come and go.
class ManagerWatch {
public:
    explicit ManagerWatch(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
        if (!display_) throw std::runtime_error("cannot connect to X display " + display);
        root_ = DefaultRootWindow(display_);
    }
    ~ManagerWatch() { XCloseDisplay(display_); }
    ManagerWatch(const ManagerWatch&) = delete;
    ManagerWatch& operator=(const ManagerWatch&) = delete;

    // Waits until the manager started after this call takes a window:
    // Openbox names itself on the screen once the windows' map requests go
    // to it, but handles them only after the rest of its start.
    void wait_until_managing(ChildProcess& manager) {
        XSelectInput(display_, root_, PropertyChangeMask);
        XSync(display_, False);
        const bool named = poll_for(patience, 20ms, [&] {
            expect_running(manager);
            return named_itself();
        });
        if (!named) throw std::runtime_error("the window manager did not start");
        XSelectInput(display_, root_, NoEventMask);
        const Window window = XCreateSimpleWindow(display_, root_, 0, 0, 1, 1, 0, 0, 0);
        XMapWindow(display_, window);
        const bool managing = poll_for(patience, 20ms, [&] {
            expect_running(manager);
            if (taken(window)) return true;
            nudge();
            return false;
        });
        if (!managing) throw std::runtime_error("the window manager did not take a window");
        XDestroyWindow(display_, window);
        XSync(display_, False);
    }

    // Whether no manager holds the screen, so that another may start. The
    // server lets go of a manager's hold only after it has put the manager's
    // windows back on the screen.
    bool screen_free() {
        const std::string selection = "WM_S" + std::to_string(DefaultScreen(display_));
        return XGetSelectionOwner(display_, XInternAtom(display_, selection.c_str(), False)) == None;
    }

private:
    // Throws if the manager has ended.
    static void expect_running(ChildProcess& manager) {
        if (auto status = manager.wait_exit(0ms)) {
            throw std::runtime_error(WIFEXITED(*status) && WEXITSTATUS(*status) == 127
                                         ? "cannot run openbox (apt-get install openbox)"
                                         : "the window manager ended as it started");
        }
    }

    // Whether the manager has set its check window on the screen since the
    // watch began; one that was killed leaves its own behind.
    bool named_itself() {
        const Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == PropertyNotify && event.xproperty.atom == check &&
                event.xproperty.state == PropertyNewValue) {
                named_ = true;
            }
        }
        return named_;
    }

    // Whether the manager has put the window in a frame of its own and
    // shown it.
    bool taken(Window window) { return shown(display_, window, true); }

    // Openbox may leave a request that came while it started unread until
    // its next event, however long that takes: a property changed on the
    // root window is one.
    void nudge() {
        const long value = 0;
        XChangeProperty(display_, root_, XInternAtom(display_, "ASHGRAVE_TEST_NUDGE", False), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(&value), 1);
        XFlush(display_);
    }

    Display* display_;
    Window root_;
    bool named_ = false;
};

}  // namespace

WindowManager::WindowManager(std::string display) : display_(std::move(display)) { start(); }

void WindowManager::start() {
    ManagerWatch watch(display_);
    process_ = std::make_unique<ChildProcess>(std::vector<std::string>{"openbox"}, display_);
    watch.wait_until_managing(*process_);
}

void WindowManager::end(int signal) {
    kill(process_->pid(), signal);
    if (!process_->wait_exit(patience)) throw std::runtime_error("the window manager did not end");
    process_.reset();
    ManagerWatch watch(display_);
    if (!poll_for(patience, 20ms, [&] { return watch.screen_free(); })) {
        throw std::runtime_error("the window manager still holds the screen");
    }
}

}  // namespace window_test
