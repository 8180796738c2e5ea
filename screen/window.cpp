// The only file that talks to freeglut, GLEW, OpenGL and X: it reads the
// window's keys into the Screen, gives the Screen's automatic display its
// ticks, and shows the frames it gives, redrawing only the rows that changed.
// Everything here belongs to the window thread (the program's main thread),
// which sleeps until a key, the game or the window needs it.

#include "screen/window.h"

#include <GL/glew.h>
#include <GL/glxew.h>
#include <GL/freeglut.h>
#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "screen/glyphs.h"
#include "screen/keyboard.h"
#include "screen/picture_layout.h"
#include "screen/render.h"
#include "screen/steady_system.h"
#include "screen/x11_keys.h"

namespace screen {
namespace {

// Automatic display shows page 0 at most this often.
constexpr double tick_interval = 1.0 / display_rate;
// A page that changes while automatic display is on is shown once the game
// has had this long to finish drawing it, so that no half-drawn page flashes
// up; a frame the game waits for is shown at once.
constexpr double drawing_time = 0.004;
// A resize is drawn at once, but a software renderer may draw that frame at
// the old size (Mesa's does after Alt+Enter): so the whole window is drawn
// again this much later, and no band is shown alone until then.
constexpr double redraw_after_resize = 1.0 / display_rate;

// All that follows belongs to the window thread: freeglut calls back on it
// alone. the_system and the_screen are set before the game's thread starts
// and only read after; that thread touches nothing here but the Screen,
// under its lock.

SteadySystem* the_system = nullptr;
Screen* the_screen = nullptr;
GLuint frame_texture = 0;
Page texture_page{};  // the frame the texture holds
int window_width = pixel_width;
int window_height = pixel_height;
WindowRect picture = picture_in_window(pixel_width, pixel_height);  // where the window shows the frame
std::optional<double> redraw_at;                                    // the second drawing after a resize
std::optional<double> page_changed_since;                           // automatic display's page, not yet shown
std::optional<double> tick_due;  // when automatic display's next tick may come
double last_tick = -1;

// A failure of the display or the GL: one line, and an exit code that says so.
[[noreturn]] void fail(const char* message) {
    std::fprintf(stderr, "ashgrave: %s\n", message);
    std::fflush(nullptr);
    _exit(1);
}

// The first and last text rows in which two pages differ; none if they don't.
std::optional<std::pair<int, int>> changed_rows(const Page& before, const Page& after) {
    std::optional<std::pair<int, int>> band;
    for (int row = 1; row <= rows; ++row) {
        const auto offset = (row - 1) * columns;
        if (std::equal(before.begin() + offset, before.begin() + offset + columns, after.begin() + offset)) {
            continue;
        }
        if (!band) band.emplace(row, row);
        band->second = row;
    }
    return band;
}

// The texture, over the viewport: the picture's place in the window.
void draw_frame() {
    glBindTexture(GL_TEXTURE_2D, frame_texture);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0), glVertex2f(-1, 1);
    glTexCoord2f(1, 0), glVertex2f(1, 1);
    glTexCoord2f(1, 1), glVertex2f(1, -1);
    glTexCoord2f(0, 1), glVertex2f(-1, -1);
    glEnd();
}

// The whole window, when it is uncovered or resized, or when part of it
// cannot be shown alone; black around the picture.
void on_display() {
    glClear(GL_COLOR_BUFFER_BIT);
    draw_frame();
    glutSwapBuffers();
}

// A rectangle's lowest row, counted from the window's bottom as GL counts.
int gl_bottom(const WindowRect& rect) { return window_height - rect.top - rect.height; }

// Whether the window still has the size of the last reshape. Mesa copies a
// part of the back buffer with the window's size as the server has it: in
// the moment between a resize (Alt+Enter's, or a window manager's) and its
// reshape the two differ, and the copy fails with an X error.
bool size_is_current() {
    Window root;
    int x, y;
    unsigned width, height, border, depth;
    return XGetGeometry(glXGetCurrentDisplay(), glXGetCurrentDrawable(), &root, &x, &y, &width, &height,
                        &border, &depth) &&
           static_cast<int>(width) == window_width && static_cast<int>(height) == window_height;
}

// Puts a changed frame into the texture and onto the window. Only the band
// of rows that changed is drawn into pixels and uploaded and, where the GL
// can copy part of the back buffer to the window, drawn and copied: a
// software renderer takes several times longer to redraw the whole window.
void show_frame(const Page& frame) {
    const auto band = changed_rows(texture_page, frame);
    if (!band) return;
    texture_page = frame;
    const std::vector<std::uint8_t> pixels = render_rows(frame, band->first, band->second);
    const int top = (band->first - 1) * glyph_height;
    const int bottom = band->second * glyph_height;
    glBindTexture(GL_TEXTURE_2D, frame_texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, pixel_width, bottom - top, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
    if (!GLXEW_MESA_copy_sub_buffer || redraw_at || !size_is_current()) {
        glutPostRedisplay();
        return;
    }
    const WindowRect shown = rows_in_window(picture, top, bottom);
    const int y = gl_bottom(shown);
    glEnable(GL_SCISSOR_TEST);
    glScissor(shown.left, y, shown.width, shown.height);
    draw_frame();
    glDisable(GL_SCISSOR_TEST);
    glXCopySubBufferMESA(glXGetCurrentDisplay(), glXGetCurrentDrawable(), shown.left, y, shown.width,
                         shown.height);
}

// Full screen, or a window resized to any shape, shows the picture in its
// own shape, centred.
void on_reshape(int width, int height) {
    window_width = width;
    window_height = height;
    picture = picture_in_window(width, height);
    redraw_at = the_system->now() + redraw_after_resize;
    glViewport(picture.left, gl_bottom(picture), picture.width, picture.height);
}

// An exit() from any thread, a library's included, ends the process at once
// with its own code. Its clean-up would otherwise close the window, which
// the close callback takes for the player's and ends with code 0, and tear
// down freeglut under the window thread.
void exit_at_once(int status, void*) {
    std::fflush(nullptr);
    _exit(status);
}

int on_x_error(Display* display, XErrorEvent* error) {
    char text[160];
    XGetErrorText(display, error->error_code, text, sizeof text);
    char message[240];
    std::snprintf(message, sizeof message, "X error: %s (request %d)", text, error->request_code);
    fail(message);
}

int on_display_lost(Display*) { fail("lost the connection to the display"); }

void on_freeglut_error(const char* format, va_list args) {
    char message[240];
    std::vsnprintf(message, sizeof message, format, args);
    fail(message);
}

// A connection of our own to the window's keys: freeglut reports neither
// Pause, Break and the lock keys nor held keys as X sends them, and X lets
// more than one client take a window's key events. Xkb's detectable
// auto-repeat makes a held key presses only, and one release at the end.
Display* open_key_connection(Window window) {
    Display* keys = XOpenDisplay(DisplayString(glXGetCurrentDisplay()));
    if (!keys) fail("cannot open a second connection to the display for the keyboard");
    Bool detectable = False;
    XkbSetDetectableAutoRepeat(keys, True, &detectable);
    if (!detectable) fail("the display cannot tell held keys from pressed ones");
    XSelectInput(keys, window, KeyPressMask | KeyReleaseMask | FocusChangeMask | StructureNotifyMask);
    XSync(keys, False);
    return keys;
}

KeyCommand read_key_press(Keyboard& keyboard, XKeyEvent key) {
    // Ctrl is left out of the lookup: Ctrl with a letter still gives the letter,
    // and Ctrl+Space no NUL.
    const unsigned state = key.state;
    key.state &= ~ControlMask;
    KeySym keysym = NoSymbol;
    char typed[8];
    XLookupString(&key, typed, sizeof typed, &keysym, nullptr);
    const auto meaning = key_meaning(keysym, state, key.keycode);
    return meaning ? keyboard.press(key.keycode, *meaning) : KeyCommand::none;
}

void read_keys(Display* keys, Keyboard& keyboard) {
    while (XPending(keys) > 0) {
        XEvent event;
        XNextEvent(keys, &event);
        switch (event.type) {
            case KeyPress:
                switch (read_key_press(keyboard, event.xkey)) {
                    case KeyCommand::toggle_full_screen:
                        glutFullScreenToggle();
                        break;
                    case KeyCommand::end_program:
                        end_process();
                    default:
                        break;
                }
                break;
            case KeyRelease:
                keyboard.release(event.xkey.keycode);
                break;
            case FocusOut:
                keyboard.forget_keys_down();
                break;
            case DestroyNotify:
                fail("the window was destroyed by another program");
            default:
                break;
        }
    }
}

// Does what the Screen has for the window: a title, automatic display's
// tick, a frame; and the second drawing after a resize.
void serve_screen() {
    const double now = the_system->now();
    tick_due.reset();
    const auto need = the_screen->display_need();
    if (need == Screen::DisplayNeed::none) {
        page_changed_since.reset();
    } else {
        if (!page_changed_since) page_changed_since = now;
        double due = last_tick + tick_interval;
        if (need == Screen::DisplayNeed::page_changed) {
            due = std::max(due, *page_changed_since + drawing_time);
        }
        if (now >= due) {
            the_screen->display_tick();
            last_tick = now;
            page_changed_since.reset();
        } else {
            tick_due = due;
        }
    }
    if (auto title = the_screen->take_changed_title()) glutSetWindowTitle(title->c_str());
    if (auto frame = the_screen->take_changed_frame()) show_frame(*frame);
    if (redraw_at && now >= *redraw_at) {
        redraw_at.reset();
        glutPostRedisplay();
    }
}

// When the window must look again if nothing wakes it first: for a tick, or
// for the drawing after a resize (which freeglut's reshape may have asked
// for since the last look).
std::optional<double> next_look() {
    if (tick_due && redraw_at) return std::min(*tick_due, *redraw_at);
    return tick_due ? tick_due : redraw_at;
}

// Sleeps until one of the two connections has something, the Screen wakes
// the window, or `until` comes.
void sleep_until_needed(Display* glut, Display* keys, int wakeup, std::optional<double> until) {
    pollfd watched[] = {
        {ConnectionNumber(glut), POLLIN, 0}, {ConnectionNumber(keys), POLLIN, 0}, {wakeup, POLLIN, 0}};
    int timeout_ms = -1;
    if (until) timeout_ms = static_cast<int>(std::ceil(std::max(0.0, *until - the_system->now()) * 1000));
    if (poll(watched, std::size(watched), timeout_ms) < 0 && errno != EINTR) {
        fail("cannot wait for the display");
    }
    std::uint64_t wakeups;
    if ((watched[2].revents & POLLIN) && read(wakeup, &wakeups, sizeof wakeups) < 0 && errno != EAGAIN) {
        fail("cannot read the window's wakeup");
    }
}

[[noreturn]] void run_event_loop(Display* keys, int wakeup) {
    Display* glut = glXGetCurrentDisplay();
    Keyboard keyboard{*the_screen};
    for (;;) {
        read_keys(keys, keyboard);
        serve_screen();
        glutMainLoopEvent();
        // XPending also sends what is still buffered to the server.
        if (XPending(keys) > 0 || XPending(glut) > 0) continue;
        sleep_until_needed(glut, keys, wakeup, next_look());
    }
}

}  // namespace

void run_in_window(void (*program)(Screen&)) {
    // Mesa's software renderer spreads each frame over a thread a core; for
    // one 640 by 480 quad, waking them costs more than drawing it in this
    // thread. A setting the user made stands. The game writes no files, so
    // Mesa's shader cache is off whatever the user set. Set before any other
    // thread runs.
    setenv("LP_NUM_THREADS", "0", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    static SteadySystem system;
    static Screen screen{system};
    the_system = &system;
    the_screen = &screen;

    // Every failure from here on ends the process with code 1 and a line
    // on standard error; Xlib's own would call exit(), which freeglut's
    // clean-up would then turn into a close and code 0.
    XSetErrorHandler(on_x_error);
    XSetIOErrorHandler(on_display_lost);
    glutInitErrorFunc(on_freeglut_error);
    // The game has no command line: freeglut sees none.
    int glut_argc = 1;
    char program_name[] = "ashgrave";
    char* glut_argv[] = {program_name, nullptr};
    glutInit(&glut_argc, glut_argv);

    const int wakeup = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wakeup < 0) fail("cannot make the window's wakeup");
    screen.set_window_wakeup([wakeup] {
        const std::uint64_t one = 1;
        [[maybe_unused]] auto sent = write(wakeup, &one, sizeof one);
    });
    // The program starts now; the window is made meanwhile and shows whatever
    // page the program has drawn by then. A program that returns has not
    // ended the game, which only the program end does.
    std::thread([program] {
        try {
            program(*the_screen);
        } catch (const std::exception& failure) {
            fail(failure.what());
        }
        fail("the game stopped without ending");
    }).detach();

    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE);
    glutInitWindowSize(pixel_width, pixel_height);
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_GLUTMAINLOOP_RETURNS);
    glutCreateWindow(screen.take_changed_title().value_or("").c_str());

    if (glewInit() != GLEW_OK) fail("cannot load OpenGL");
    if (!glewIsSupported("GL_ARB_texture_non_power_of_two")) {
        fail("OpenGL cannot hold a 640 by 480 texture");
    }
    glGenTextures(1, &frame_texture);
    glBindTexture(GL_TEXTURE_2D, frame_texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixel_width, pixel_height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 render_page(texture_page).data());
    glEnable(GL_TEXTURE_2D);
    glClearColor(0, 0, 0, 1);  // palette colour 0, around the picture

    glutDisplayFunc(on_display);
    glutReshapeFunc(on_reshape);
    glutCloseFunc(end_process);
    // Last, so that it runs before every clean-up registered so far.
    on_exit(exit_at_once, nullptr);
    run_event_loop(open_key_connection(glXGetCurrentDrawable()), wakeup);
}

}  // namespace screen
