// The only file that talks to freeglut and the GL: it makes the window, gives
// the Screen's automatic display its ticks, shows the frames it gives,
// redrawing only the rows that changed, and sleeps until a key, the game or
// the window needs it. Everything here belongs to the window thread (the
// program's main thread).

#include "screen/x11/window.h"

#include <GL/glew.h>
#include <GL/glxew.h>
#include <GL/freeglut.h>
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
#include <string>
#include <thread>
#include <vector>

#include "screen/display_timing.h"
#include "screen/glyphs.h"
#include "screen/partial_copies.h"
#include "screen/picture_layout.h"
#include "screen/program_name.h"
#include "screen/render.h"
#include "screen/steady_system.h"
#include "screen/window_side.h"
#include "screen/x11/exit_rules.h"
#include "screen/x11/key_connection.h"
#include "screen/x11/window_identity.h"
#include "screen/x11/window_manager_check.h"
#include "screen/x11/window_place.h"

namespace screen {
namespace {

// A resize is drawn at once, but a software renderer may draw that frame at
// the old size (Mesa's does after Alt+Enter): so the whole window is drawn
// again this much later, and no band is shown alone until then.
constexpr double redraw_after_resize = 1.0 / display_rate;

// The window, its GL and what it shows; made once the GL is loaded.
class GlWindow {
public:
    GlWindow(SteadySystem& system, WindowSide& window_side);

    Display* display() const { return display_; }
    GLXDrawable drawable() const { return drawable_; }

    // The whole window, when it is uncovered or resized, or when part of it
    // cannot be shown alone; black around the picture.
    void draw_whole();
    // Full screen, or a window resized to any shape, shows the picture in
    // its own shape, centred.
    void reshape(int width, int height);
    // Does what the Screen has for the window: a title, automatic display's
    // tick, a frame; and the drawings a resize or a failed copy asks for.
    void serve_screen();
    // When the window must look again if nothing wakes it first: for a
    // tick, or for the drawing after a resize (which a reshape may have
    // asked for since the last look).
    std::optional<double> next_look() const;
    // Mesa copies a part of the back buffer with the window's size as it
    // last read it from the server: after a resize it may be the new size
    // while the frame was drawn for the old, and the copy fails with an X
    // error. Whether `error` was such a copy's.
    bool claims(const XErrorEvent& error);
    // Whether a failed copy still waits for the whole window to be drawn.
    bool copy_failed() const { return partial_copies_.failed(); }

private:
    void draw_frame();
    void show_frame(const Page& frame);
    // A rectangle's lowest row, counted from the window's bottom as GL counts.
    int gl_bottom(const WindowRect& rect) const { return height_ - rect.top - rect.height; }

    SteadySystem& system_;
    WindowSide& window_side_;
    Display* display_;  // freeglut's connection
    GLXDrawable drawable_;
    GLuint texture_ = 0;
    Page texture_page_{};  // the frame the texture holds
    int width_ = pixel_width;
    int height_ = pixel_height;
    WindowRect picture_ = picture_in_window(pixel_width, pixel_height);  // where the window shows the frame
    DisplayTiming display_timing_;
    std::optional<double> tick_due_;   // when automatic display's next tick may come
    std::optional<double> redraw_at_;  // the second drawing after a resize
    PartialCopies partial_copies_;
};

GlWindow::GlWindow(SteadySystem& system, WindowSide& window_side)
    : system_(system),
      window_side_(window_side),
      display_(glXGetCurrentDisplay()),
      drawable_(glXGetCurrentDrawable()) {
    if (!glewIsSupported("GL_ARB_texture_non_power_of_two")) {
        fail("OpenGL cannot hold a 640 by 480 texture");
    }
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixel_width, pixel_height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 render_page(texture_page_).data());
    glEnable(GL_TEXTURE_2D);
    glClearColor(0, 0, 0, 1);  // palette colour 0, around the picture
}

// The texture, over the viewport: the picture's place in the window.
void GlWindow::draw_frame() {
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0), glVertex2f(-1, 1);
    glTexCoord2f(1, 0), glVertex2f(1, 1);
    glTexCoord2f(1, 1), glVertex2f(1, -1);
    glTexCoord2f(0, 1), glVertex2f(-1, -1);
    glEnd();
}

void GlWindow::draw_whole() {
    glClear(GL_COLOR_BUFFER_BIT);
    draw_frame();
    glutSwapBuffers();
}

// Puts a changed frame into the texture and onto the window. Only the band
// of rows that changed is drawn into pixels and uploaded and, where the GL
// can copy part of the back buffer to the window, drawn and copied: a
// software renderer takes several times longer to redraw the whole window.
void GlWindow::show_frame(const Page& frame) {
    const auto band = changed_rows(texture_page_, frame);
    if (!band) return;
    texture_page_ = frame;
    const std::vector<std::uint8_t> pixels = render_rows(frame, band->first, band->last);
    const int top = (band->first - 1) * glyph_height;
    const int bottom = band->last * glyph_height;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, pixel_width, bottom - top, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
    if (!GLXEW_MESA_copy_sub_buffer || redraw_at_) {
        glutPostRedisplay();
        return;
    }
    const WindowRect shown = rows_in_window(picture_, top, bottom);
    const int y = gl_bottom(shown);
    glEnable(GL_SCISSOR_TEST);
    glScissor(shown.left, y, shown.width, shown.height);
    draw_frame();
    glDisable(GL_SCISSOR_TEST);
    partial_copies_.forget_before(LastKnownRequestProcessed(display_));
    partial_copies_.begin(NextRequest(display_));
    glXCopySubBufferMESA(display_, drawable_, shown.left, y, shown.width, shown.height);
    partial_copies_.end(NextRequest(display_));
}

bool GlWindow::claims(const XErrorEvent& error) {
    return error.display == display_ && partial_copies_.claim_error(error.serial);
}

void GlWindow::reshape(int width, int height) {
    width_ = width;
    height_ = height;
    picture_ = picture_in_window(width, height);
    redraw_at_ = system_.now() + redraw_after_resize;
    glViewport(picture_.left, gl_bottom(picture_), picture_.width, picture_.height);
}

void GlWindow::serve_screen() {
    const double now = system_.now();
    tick_due_ = display_timing_.next_tick(window_side_.display_need(), now);
    if (tick_due_ == now) {
        window_side_.display_tick();
        display_timing_.ticked(now);
        tick_due_.reset();
    }
    if (auto title = window_side_.take_changed_title()) {
        glutSetWindowTitle(title->c_str());
        glutSetIconTitle(title->c_str());  // the name of the window minimised
    }
    if (auto frame = window_side_.take_changed_frame()) show_frame(*frame);
    if (redraw_at_ && now >= *redraw_at_) {
        redraw_at_.reset();
        glutPostRedisplay();
    }
    if (partial_copies_.take_failure()) glutPostRedisplay();
}

std::optional<double> GlWindow::next_look() const {
    if (tick_due_ && redraw_at_) return std::min(*tick_due_, *redraw_at_);
    return tick_due_ ? tick_due_ : redraw_at_;
}

// freeglut and Xlib call back with no word of their own: they reach the
// window and its keys through these, each set once it exists, and the look
// for a window manager before freeglut starts while it is under way.
GlWindow* the_window = nullptr;
const KeyConnection* the_keys = nullptr;
const WindowManagerCheck* the_first_look = nullptr;

void on_display() { the_window->draw_whole(); }
void on_reshape(int width, int height) { the_window->reshape(width, height); }
bool recovers(const XErrorEvent& error) {
    return (the_first_look && the_first_look->claims(error)) || (the_window && the_window->claims(error)) ||
           (the_keys && the_keys->claims(error));
}

void forget_an_ended_window_manager(Display* display) {
    WindowManagerCheck check{display};
    the_first_look = &check;
    check.forget_an_ended_manager();
    the_first_look = nullptr;
}

void on_freeglut_error(const char* format, va_list args) {
    char message[240];
    std::vsnprintf(message, sizeof message, format, args);
    fail(message);
}

// Sleeps until one of the two connections has something, the Screen wakes
// the window, or `until` comes.
void sleep_until_needed(const GlWindow& window, const KeyConnection& keys, int wakeup,
                        const SteadySystem& system) {
    pollfd watched[] = {
        {ConnectionNumber(window.display()), POLLIN, 0}, {keys.fd(), POLLIN, 0}, {wakeup, POLLIN, 0}};
    int timeout_ms = -1;
    if (auto until = window.next_look()) {
        timeout_ms = static_cast<int>(std::ceil(std::max(0.0, *until - system.now()) * 1000));
    }
    if (poll(watched, std::size(watched), timeout_ms) < 0 && errno != EINTR) {
        fail("cannot wait for the display");
    }
    std::uint64_t wakeups;
    if ((watched[2].revents & POLLIN) && read(wakeup, &wakeups, sizeof wakeups) < 0 && errno != EAGAIN) {
        fail("cannot read the window's wakeup");
    }
}

[[noreturn]] void run_event_loop(GlWindow& window, KeyConnection& keys, int wakeup,
                                 const SteadySystem& system) {
    for (;;) {
        keys.read();
        window.serve_screen();
        glutMainLoopEvent();
        // XPending also sends what is still buffered to the server.
        if (keys.pending() || XPending(window.display()) > 0 || window.copy_failed()) continue;
        sleep_until_needed(window, keys, wakeup, system);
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
    // The game's thread keeps using these until the process ends.
    static SteadySystem system;
    static Screen screen{system};
    static WindowSide window_side{screen};

    catch_x_errors(recovers);
    // On a connection of its own, as freeglut's is not open yet, closed once
    // freeglut's is: a server that its last client leaves starts afresh,
    // and takes no new client meanwhile. When the display cannot be reached,
    // glutInit says so.
    Display* first_look = XOpenDisplay(nullptr);
    if (first_look) forget_an_ended_window_manager(first_look);
    glutInitErrorFunc(on_freeglut_error);
    // The game has no command line: freeglut sees none.
    int glut_argc = 1;
    std::string glut_program_name = program_name;
    char* glut_argv[] = {glut_program_name.data(), nullptr};
    glutInit(&glut_argc, glut_argv);
    if (first_look) XCloseDisplay(first_look);
    keep_exit_codes();

    const int wakeup = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wakeup < 0) fail("cannot make the window's wakeup");
    window_side.set_wakeup([wakeup] {
        const std::uint64_t one = 1;
        [[maybe_unused]] auto sent = write(wakeup, &one, sizeof one);
    });
    // The program starts now; the window is made meanwhile and shows whatever
    // page the program has drawn by then. A program that returns has not
    // ended the game, which only the program end does.
    std::thread([program] {
        try {
            program(screen);
        } catch (const std::exception& failure) {
            fail(failure.what());
        }
        fail("the game stopped without ending");
    }).detach();

    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE);
    glutInitWindowSize(pixel_width, pixel_height);
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_GLUTMAINLOOP_RETURNS);
    // Untitled until the event loop's first pass, when the keys are read:
    // whoever finds the window by its title may type at once, and until the
    // key connection below reads them, the keys are lost. Nothing is drawn
    // in it before then either.
    glutCreateWindow("");
    if (glewInit() != GLEW_OK) fail("cannot load OpenGL");
    GlWindow window{system, window_side};
    the_window = &window;
    // freeglut has mapped the window already, and names no class or process
    // for it.
    identify_window(window.display(), window.drawable(), program_name);
    place_in_sight(window.display(), window.drawable());

    glutDisplayFunc(on_display);
    glutReshapeFunc(on_reshape);
    glutCloseFunc(end_process);
    KeyConnection keys{DisplayString(window.display()), window.drawable(), window_side};
    the_keys = &keys;
    run_event_loop(window, keys, wakeup, system);
}

}  // namespace screen
