#pragma once

#include <X11/Xlib.h>

namespace screen {

// Whether a window manager of the desktop's common rules runs: such a
// manager names a window of its own on the root window, which names itself
// back. One that has ended leaves the root's word behind, naming a window
// that is gone: reading that window is then an X error, which `claims` tells
// from any other so that it is not fatal. Window thread only.
class WindowManagerCheck {
public:
    explicit WindowManagerCheck(Display* display);

    enum class Manager { none, running, ended };
    Manager look();
    // Whether the root says that the manager keeps to `hint`.
    bool supports(Atom hint);
    // freeglut's glutInit reads the window that the root names, as `look`
    // does, and cannot start past a failed read: the root's word is taken
    // away when it names a manager that has ended. The server is held
    // meanwhile, so that a manager that starts keeps its own word.
    void forget_an_ended_manager();
    bool claims(const XErrorEvent& error) const;

private:
    Display* display_;
    Atom check_;
    Atom supported_;
    // The serial number of the last read of the window the root names; none
    // before the first.
    unsigned long named_read_ = 0;
};

}  // namespace screen
