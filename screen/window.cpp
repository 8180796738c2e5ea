// The only file that talks to freeglut, GLEW and OpenGL: it feeds the
// window's keys to the Screen, ticks its automatic display, and shows the
// frames it gives, redrawing only the rows that changed.

#include "screen/window.h"

#include <GL/glew.h>
#include <GL/glxew.h>
#include <GL/freeglut.h>
// Xlib, which glxew.h brings in, has a macro of the name of the runtime's KeyPress.
#undef KeyPress

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "screen/glyphs.h"
#include "screen/key_tracker.h"
#include "screen/picture_layout.h"
#include "screen/render.h"
#include "screen/steady_system.h"

namespace screen {
namespace {

// One look a display tick, about 30 times a second; a presented frame is
// picked up at the next look. Each look wakes the process, which costs more
// than the look itself: so there are no more looks than ticks, and once no
// key has come for two seconds, looks come only ten times a second, until
// the next key. Keys alone end a quiet time: what the game shows changes
// after a key, but for the clock of the command input, which changes once a
// second and so would keep the looks at 30 a second while the player thinks;
// it may now be shown up to a tenth of a second late.
constexpr unsigned look_interval_ms = 33;
constexpr unsigned quiet_look_interval_ms = 100;
constexpr int looks_until_quiet = 60;

Screen* the_screen = nullptr;
KeyTracker key_tracker;
GLuint frame_texture = 0;
int looks_without_key = 0;
int look_chain = 0;  // a key in a quiet time starts a new chain of looks; older ones end
Page texture_page{};  // the frame the texture holds
int window_height = pixel_height;
WindowRect picture = picture_in_window(pixel_width, pixel_height);  // where the window shows the frame
// A resize draws the whole window at once, but a software renderer may
// draw that frame at the old size (Mesa's does after Alt+Enter): so the next
// look draws the whole window again, and shows no band alone.
bool resized = false;

std::optional<SpecialKey> special_key_of(int glut_key) {
    switch (glut_key) {
        case GLUT_KEY_F1: return SpecialKey::f1;
        case GLUT_KEY_F2: return SpecialKey::f2;
        case GLUT_KEY_F3: return SpecialKey::f3;
        case GLUT_KEY_F4: return SpecialKey::f4;
        case GLUT_KEY_F5: return SpecialKey::f5;
        case GLUT_KEY_F6: return SpecialKey::f6;
        case GLUT_KEY_F7: return SpecialKey::f7;
        case GLUT_KEY_F8: return SpecialKey::f8;
        case GLUT_KEY_F9: return SpecialKey::f9;
        case GLUT_KEY_F10: return SpecialKey::f10;
        case GLUT_KEY_F11: return SpecialKey::f11;
        case GLUT_KEY_F12: return SpecialKey::f12;
        case GLUT_KEY_HOME: return SpecialKey::home;
        case GLUT_KEY_UP: return SpecialKey::up;
        case GLUT_KEY_PAGE_UP: return SpecialKey::page_up;
        case GLUT_KEY_LEFT: return SpecialKey::left;
        case GLUT_KEY_RIGHT: return SpecialKey::right;
        case GLUT_KEY_END: return SpecialKey::end;
        case GLUT_KEY_DOWN: return SpecialKey::down;
        case GLUT_KEY_PAGE_DOWN: return SpecialKey::page_down;
        case GLUT_KEY_INSERT: return SpecialKey::insert;
        case GLUT_KEY_DELETE: return SpecialKey::del;
        case GLUT_KEY_SHIFT_L: return SpecialKey::shift_left;
        case GLUT_KEY_SHIFT_R: return SpecialKey::shift_right;
        case GLUT_KEY_CTRL_L: return SpecialKey::ctrl_left;
        case GLUT_KEY_CTRL_R: return SpecialKey::ctrl_right;
        case GLUT_KEY_ALT_L: return SpecialKey::alt_left;
        case GLUT_KEY_ALT_R: return SpecialKey::alt_right;
        case GLUT_KEY_NUM_LOCK: return SpecialKey::num_lock;
        default: return std::nullopt;
    }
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
    if (!GLXEW_MESA_copy_sub_buffer || resized) {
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
    window_height = height;
    picture = picture_in_window(width, height);
    resized = true;
    glViewport(picture.left, gl_bottom(picture), picture.width, picture.height);
}

bool quiet() { return looks_without_key >= looks_until_quiet; }

void on_look(int chain) {
    if (chain != look_chain) return;
    the_screen->display_tick();
    if (auto title = the_screen->take_changed_title()) glutSetWindowTitle(title->c_str());
    if (auto frame = the_screen->take_changed_frame()) show_frame(*frame);
    ++looks_without_key;
    if (resized) glutPostRedisplay();
    resized = false;
    glutTimerFunc(quiet() ? quiet_look_interval_ms : look_interval_ms, on_look, chain);
}

// Keys are what the game answers, so a key ends a quiet time.
void look_soon() {
    if (quiet()) glutTimerFunc(look_interval_ms, on_look, ++look_chain);
    looks_without_key = 0;
}

bool modifier_down(int mask) { return (glutGetModifiers() & mask) != 0; }

void on_key(unsigned char ch, int, int) {
    look_soon();
    if (ch == key_code::enter && modifier_down(GLUT_ACTIVE_ALT)) {
        glutFullScreenToggle();
        return;
    }
    KeyPress press = ch == key_code::del
                         ? key_tracker.press_special(SpecialKey::del)
                         : key_tracker.press_character(ch, modifier_down(GLUT_ACTIVE_SHIFT),
                                                       modifier_down(GLUT_ACTIVE_CTRL));
    the_screen->press_key(press.code, press.entry);
}

void on_key_up(unsigned char ch, int, int) {
    look_soon();
    auto code = ch == key_code::del ? key_tracker.release_special(SpecialKey::del)
                                    : key_tracker.release_character(ch, modifier_down(GLUT_ACTIVE_CTRL));
    if (code) the_screen->release_key(*code);
}

void on_special(int glut_key, int, int) {
    look_soon();
    if (auto key = special_key_of(glut_key)) {
        KeyPress press = key_tracker.press_special(*key);
        the_screen->press_key(press.code, press.entry);
    }
}

void on_special_up(int glut_key, int, int) {
    look_soon();
    if (auto key = special_key_of(glut_key)) {
        if (auto code = key_tracker.release_special(*key)) the_screen->release_key(*code);
    }
}

[[noreturn]] void fail(const char* message) {
    std::fprintf(stderr, "ashgrave: %s\n", message);
    std::fflush(nullptr);
    std::_Exit(1);
}

}  // namespace

void run_in_window(int argc, char** argv, void (*program)(Screen&)) {
    // Mesa's software renderer spreads each frame over a thread a core; for
    // one 640 by 480 quad, waking them costs more than drawing it in this
    // thread. A setting the user made stands. Set before any other thread runs.
    setenv("LP_NUM_THREADS", "0", 0);
    static SteadySystem system;
    static Screen screen{system};
    the_screen = &screen;

    // freeglut ends the process itself when there is no display to open,
    // which must happen before the program's thread exists.
    glutInit(&argc, argv);
    // The program starts now; the window is made meanwhile and shows whatever
    // page the program has drawn by then.
    std::thread([program] { program(*the_screen); }).detach();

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

    glutIgnoreKeyRepeat(0);
    glutDisplayFunc(on_display);
    glutReshapeFunc(on_reshape);
    glutKeyboardFunc(on_key);
    glutKeyboardUpFunc(on_key_up);
    glutSpecialFunc(on_special);
    glutSpecialUpFunc(on_special_up);
    glutCloseFunc(end_process);
    glutTimerFunc(look_interval_ms, on_look, look_chain);
    glutMainLoop();
    end_process();
}

}  // namespace screen
