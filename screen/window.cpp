// The only file that talks to freeglut, GLEW and OpenGL: it feeds the
// window's keys to the Screen, ticks its automatic display, and shows the
// frames it gives, redrawing only when they change.

#include "screen/window.h"

#include <GL/glew.h>
#include <GL/freeglut.h>

#include <cstdio>
#include <optional>
#include <thread>
#include <vector>

#include "screen/key_tracker.h"
#include "screen/render.h"
#include "screen/steady_system.h"

namespace screen {
namespace {

// Presented frames are picked up within this time; display ticks come every
// third look, about 30 times a second.
constexpr unsigned look_interval_ms = 11;
constexpr int looks_per_display_tick = 3;

Screen* the_screen = nullptr;
KeyTracker key_tracker;
GLuint frame_texture = 0;
int looks_until_tick = 0;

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

void upload(const Page& page) {
    std::vector<std::uint8_t> pixels = render_page(page);
    glBindTexture(GL_TEXTURE_2D, frame_texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixel_width, pixel_height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
}

void on_display() {
    glClear(GL_COLOR_BUFFER_BIT);
    glBindTexture(GL_TEXTURE_2D, frame_texture);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0), glVertex2f(-1, 1);
    glTexCoord2f(1, 0), glVertex2f(1, 1);
    glTexCoord2f(1, 1), glVertex2f(1, -1);
    glTexCoord2f(0, 1), glVertex2f(-1, -1);
    glEnd();
    glutSwapBuffers();
}

void on_reshape(int width, int height) { glViewport(0, 0, width, height); }

void on_look(int) {
    if (--looks_until_tick <= 0) {
        looks_until_tick = looks_per_display_tick;
        the_screen->display_tick();
    }
    if (auto title = the_screen->take_changed_title()) glutSetWindowTitle(title->c_str());
    if (auto frame = the_screen->take_changed_frame()) {
        upload(*frame);
        glutPostRedisplay();
    }
    glutTimerFunc(look_interval_ms, on_look, 0);
}

bool modifier_down(int mask) { return (glutGetModifiers() & mask) != 0; }

void on_key(unsigned char ch, int, int) {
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
    auto code = ch == key_code::del ? key_tracker.release_special(SpecialKey::del)
                                    : key_tracker.release_character(ch, modifier_down(GLUT_ACTIVE_CTRL));
    if (code) the_screen->release_key(*code);
}

void on_special(int glut_key, int, int) {
    if (auto key = special_key_of(glut_key)) {
        KeyPress press = key_tracker.press_special(*key);
        the_screen->press_key(press.code, press.entry);
    }
}

void on_special_up(int glut_key, int, int) {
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
    static SteadySystem system;
    static Screen screen{system};
    the_screen = &screen;

    // The program starts at once; the window is made meanwhile and shows
    // whatever page the program has drawn by then.
    std::thread([program] { program(*the_screen); }).detach();

    glutInit(&argc, argv);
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
                 render_page(Page{}).data());
    glEnable(GL_TEXTURE_2D);
    glClearColor(0, 0, 0, 1);

    glutIgnoreKeyRepeat(0);
    glutDisplayFunc(on_display);
    glutReshapeFunc(on_reshape);
    glutKeyboardFunc(on_key);
    glutKeyboardUpFunc(on_key_up);
    glutSpecialFunc(on_special);
    glutSpecialUpFunc(on_special_up);
    glutCloseFunc(end_process);
    glutTimerFunc(look_interval_ms, on_look, 0);
    glutMainLoop();
    end_process();
}

}  // namespace screen
