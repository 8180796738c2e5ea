#pragma once

#include <sys/types.h>

#include <string>

namespace window_test {

// An Xvfb of our own on the first free display from :90 on, listening only on
// its local socket, with a screen of the given size (by default 1280 by 960,
// twice the window's size); ready to take connections once constructed,
// ended when dropped. Tests running side by side each get their own.
class XvfbServer {
public:
    struct ScreenSize {
        int width;
        int height;
    };
    explicit XvfbServer(ScreenSize size = {1280, 960});
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // ":N", as DISPLAY wants it.
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace window_test
