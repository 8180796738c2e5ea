#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "screen/picture_layout.h"

namespace window_test {

// A connection to an X display, for looking at and closing windows on it
// and for watching their keys.
// Errors about windows that went away are ignored: the calls below then
// find nothing.
class X11Connection {
public:
    explicit X11Connection(const std::string& display);
    ~X11Connection();
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    // The mapped window with exactly this title, if there is one now.
    std::optional<Window> find_window(const std::string& title);

    // The window's place on the screen, its border's outer corner first;
    // none when it cannot be read.
    std::optional<screen::WindowRect> place(Window window);
    // Whether the window is shown straight on the root window, in no window
    // manager's frame.
    bool shown_unframed(Window window);

    // Gives the window a new size, as a window manager would when the user
    // drags its edge; done by the server on return.
    void resize(Window window, int width, int height);

    // What the screen shows of the window: the part of it that lies on the
    // screen, which begins at `left`, `top` in the window; 4 bytes a pixel
    // (red, green, blue, alpha 255), top row first; and the whole window's
    // size. Empty when the window cannot be read.
    struct Image {
        int window_width = 0;
        int window_height = 0;
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;
    };
    Image screenshot(Window window);
    // A part of the window, which must lie on the screen: quicker to read
    // than the whole window, for a benchmark that waits for a few pixels.
    Image screenshot(Window window, int left, int top, int width, int height);

    // What a window manager sends when the user closes the window.
    void request_close(Window window);

    // The names a desktop knows the window by, when it is minimised
    // (WM_ICON_NAME) and in its lists (WM_CLASS: program and class); empty
    // where it has none. And the process it names as its own (_NET_WM_PID).
    std::string icon_name(Window window);
    std::pair<std::string, std::string> window_class(Window window);
    std::optional<unsigned long> process_id(Window window);

    // Whether a window manager lists the window among those it manages, and
    // whether it keeps the window full screen.
    bool managed(Window window);
    bool managed_full_screen(Window window);

    // The key events that X sends the window, as the window's own program
    // gets them: X gives them to every client that selects them. With Xkb's
    // detectable auto-repeat a held key comes as presses only, its repeats
    // included, then one release.
    void watch_keys(Window window);
    // One key's presses and whether it was let go.
    struct KeyTally {
        int presses = 0;
        bool released = false;
    };
    // Adds to `tally` the presses and the release of the key that X names
    // `key_name` ("a", "BackSpace") among the key events that came since the
    // last look; drops the other keys'.
    void count_key_events(const std::string& key_name, KeyTally& tally);

private:
    std::optional<Window> find_below(Window parent, const std::string& title);
    // The window's property `name` of `type`, as 32-bit items; empty if none.
    std::vector<unsigned long> property_items(Window window, const char* name, Atom type);

    Display* display_ = nullptr;
    // Kept from one screenshot to the next of the same size.
    struct SharedImage;
    std::unique_ptr<SharedImage> shared_;
};

// Whether `window` is shown on the screen, in a window manager's frame
// (`framed`) or straight on the root window.
bool shown(Display* display, Window window, bool framed);

}  // namespace window_test
