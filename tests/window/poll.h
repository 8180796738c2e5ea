#pragma once

#include <chrono>
#include <thread>

namespace window_test {

// Asks `look` every `interval` until it gives a value that holds, for
// `patience` at most; gives its last answer.
template <class Look>
auto poll_for(std::chrono::milliseconds patience, std::chrono::milliseconds interval, Look look)
    -> decltype(look()) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        auto value = look();
        if (value || std::chrono::steady_clock::now() >= deadline) return value;
        std::this_thread::sleep_for(interval);
    }
}

}  // namespace window_test
