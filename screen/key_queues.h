#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace screen {

// The type-ahead buffer: up to 15 entries, each one character or, for an
// extended key, a zero character followed by the scan code. A key that finds
// the buffer full is dropped. Not thread-safe; the Screen guards it.
class TypeAheadBuffer {
public:
    static constexpr std::size_t capacity = 15;

    void push(std::string_view entry);
    // The oldest entry, or the empty text when there is none.
    std::string pop();
    bool empty() const { return count_ == 0; }
    void clear() { count_ = 0; }

private:
    std::array<std::string, capacity> entries_;
    std::size_t first_ = 0;
    std::size_t count_ = 0;
};

// The key-event queue: up to 8192 signed codes; when it is full a new event
// overwrites the oldest. Not thread-safe; the Screen guards it.
class KeyEventQueue {
public:
    static constexpr std::size_t capacity = 8192;

    void push(int code);
    // The oldest event, or 0 when there is none.
    int pop();

private:
    std::array<int, capacity> events_{};
    std::size_t first_ = 0;
    std::size_t count_ = 0;
};

}  // namespace screen
