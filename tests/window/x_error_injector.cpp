// Loaded into a program with LD_PRELOAD, so that one kind of GLX call makes
// an X request that fails, as a resize that lands between a frame's drawing
// and its copy makes the copy fail:
//   ASHGRAVE_TEST_FAILING=copy   every partial copy (glXCopySubBufferMESA),
//                                which then copies nothing either
//   ASHGRAVE_TEST_FAILING=swap   every whole drawing (glXSwapBuffers)
// The failing request maps a window that does not exist: a BadWindow error.

#include <GL/glx.h>
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>

namespace {

bool failing(const char* call) {
    const char* which = std::getenv("ASHGRAVE_TEST_FAILING");
    return which && std::strcmp(which, call) == 0;
}

template <class Function>
Function next_definition(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

void failing_copy(Display* display, GLXDrawable, int, int, int, int) { XMapWindow(display, None); }

}  // namespace

extern "C" {

// GLEW looks the copy up by name.
__GLXextFuncPtr glXGetProcAddressARB(const GLubyte* name) {
    static const auto real = next_definition<__GLXextFuncPtr (*)(const GLubyte*)>("glXGetProcAddressARB");
    if (failing("copy") && std::strcmp(reinterpret_cast<const char*>(name), "glXCopySubBufferMESA") == 0) {
        return reinterpret_cast<__GLXextFuncPtr>(failing_copy);
    }
    return real(name);
}

void glXSwapBuffers(Display* display, GLXDrawable drawable) {
    static const auto real = next_definition<void (*)(Display*, GLXDrawable)>("glXSwapBuffers");
    real(display, drawable);
    if (failing("swap")) XMapWindow(display, None);
}
}
