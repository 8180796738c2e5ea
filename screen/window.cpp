// The only file that talks to freeglut and the GL: it makes the window, gives
// the Screen's automatic display its ticks, shows the frames it gives,
// redrawing only the rows that changed, and sleeps until a key, the game or
// the window needs it. Everything here belongs to the window thread (the
// program's main thread).

#include "screen/window.h"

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
#include "screen/exit_rules.h"
#include "screen/glyphs.h"
#include "screen/key_connection.h"
#include "screen/partial_copies.h"
#include "screen/picture_layout.h"
#include "screen/program_name.h"
#include "screen/render.h"
#include "screen/steady_system.h"
#include "screen/window_side.h"
#include "screen/x11_window_class.h"

namespace screen {
namespace {

// A resize is drawn at once, but a software renderer may draw that frame at
// the old size (Mesa's does after Alt+Enter): so the whole window is drawn
// again this much later, and no band is shown alone until then.
constexpr double redraw_after_resize = 1.0 / display_rate;

// All that follows belongs to the window thread: freeglut calls back on it
// alone. the_system and the_screen are set before the game's thread starts
// and only read after; that thread touches nothing here but the Screen,
// under its lock.

SteadySystem* the_system = nullptr;
WindowSide* the_screen = nullptr;
Display* glut_display = nullptr;  // freeglut's connection, once the GL is loaded
GLXDrawable window_drawable = 0;
DisplayTiming display_timing;
GLuint frame_texture = 0;
Page texture_page{};  // the frame the texture holds
int window_width = pixel_width;
int window_height = pixel_height;
WindowRect picture = picture_in_window(pixel_width, pixel_height);  // where the window shows the frame
std::optional<double> redraw_at;                                    // the second drawing after a resize
std::optional<double> tick_due;  // when automatic display's next tick may come
PartialCopies partial_copies;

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

// Puts a changed frame into the texture and onto the window. Only the band
// of rows that changed is drawn into pixels and uploaded and, where the GL
// can copy part of the back buffer to the window, drawn and copied: a
// software renderer takes several times longer to redraw the whole window.
void show_frame(const Page& frame) {
    const auto band = changed_rows(texture_page, frame);
    if (!band) return;
    texture_page = frame;
    const std::vector<std::uint8_t> pixels = render_rows(frame, band->first, band->last);
    const int top = (band->first - 1) * glyph_height;
    const int bottom = band->last * glyph_height;
    glBindTexture(GL_TEXTURE_2D, frame_texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, pixel_width, bottom - top, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
    if (!GLXEW_MESA_copy_sub_buffer || redraw_at) {
        glutPostRedisplay();
        return;
    }
    const WindowRect shown = rows_in_window(picture, top, bottom);
    const int y = gl_bottom(shown);
    glEnable(GL_SCISSOR_TEST);
    glScissor(shown.left, y, shown.width, shown.height);
    draw_frame();
    glDisable(GL_SCISSOR_TEST);
    partial_copies.forget_before(LastKnownRequestProcessed(glut_display));
    partial_copies.begin(NextRequest(glut_display));
    glXCopySubBufferMESA(glut_display, window_drawable, shown.left, y, shown.width, shown.height);
    partial_copies.end(NextRequest(glut_display));
}

// Mesa copies a part of the back buffer with the window's size as the server
// has it: in the moment between a resize (Alt+Enter's, or a window manager's)
// and its reshape the two may differ, and the copy fails with an X error.
bool recover_from_partial_copy(const XErrorEvent& error) {
    return error.display == glut_display && partial_copies.claim_error(error.serial);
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

void on_freeglut_error(const char* format, va_list args) {
    char message[240];
    std::vsnprintf(message, sizeof message, format, args);
    fail(message);
}

// Does what the Screen has for the window: a title, automatic display's
// tick, a frame; and the second drawing after a resize.
void serve_screen() {
    const double now = the_system->now();
    tick_due = display_timing.next_tick(the_screen->display_need(), now);
    if (tick_due == now) {
        the_screen->display_tick();
        display_timing.ticked(now);
        tick_due.reset();
    }
    if (auto title = the_screen->take_changed_title()) {
        glutSetWindowTitle(title->c_str());
        glutSetIconTitle(title->c_str());  // the name of the window minimised
    }
    if (auto frame = the_screen->take_changed_frame()) show_frame(*frame);
    if (redraw_at && now >= *redraw_at) {
        redraw_at.reset();
        glutPostRedisplay();
    }
    if (partial_copies.take_failure()) glutPostRedisplay();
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
void sleep_until_needed(const KeyConnection& keys, int wakeup, std::optional<double> until) {
    pollfd watched[] = {
        {ConnectionNumber(glut_display), POLLIN, 0}, {keys.fd(), POLLIN, 0}, {wakeup, POLLIN, 0}};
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

[[noreturn]] void run_event_loop(KeyConnection& keys, int wakeup) {
    for (;;) {
        keys.read();
        serve_screen();
        glutMainLoopEvent();
        // XPending also sends what is still buffered to the server.
        if (keys.pending() || XPending(glut_display) > 0 || partial_copies.failed()) continue;
        sleep_until_needed(keys, wakeup, next_look());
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
    static WindowSide window_side{screen};
    the_system = &system;
    the_screen = &window_side;

    catch_x_errors(recover_from_partial_copy);
    glutInitErrorFunc(on_freeglut_error);
    // The game has no command line: freeglut sees none.
    int glut_argc = 1;
    std::string glut_program_name = program_name;
    char* glut_argv[] = {glut_program_name.data(), nullptr};
    glutInit(&glut_argc, glut_argv);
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
    glutCreateWindow(window_side.take_changed_title().value_or("").c_str());

    if (glewInit() != GLEW_OK) fail("cannot load OpenGL");
    glut_display = glXGetCurrentDisplay();
    window_drawable = glXGetCurrentDrawable();
    // freeglut has mapped the window already, and names no class for it.
    set_window_class(glut_display, window_drawable, program_name);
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
    KeyConnection keys{DisplayString(glut_display), window_drawable, window_side};
    run_event_loop(keys, wakeup);
}

}  // namespace screen
