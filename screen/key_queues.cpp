/*
 * Fixed-size ring buffers: entries sit in count_ slots from first_, wrapping modulo capacity.
 */
#include "screen/key_queues.h"

namespace screen {

void TypeAheadBuffer::push(std::string_view entry) {
    if (count_ == capacity) return;
    // Example: with first_ 14 and count_ 3, this writes slot 2.
    entries_[(first_ + count_) % capacity] = entry;
    ++count_;
}

std::string TypeAheadBuffer::pop() {
    if (count_ == 0) return {};
    std::string entry = std::move(entries_[first_]);
    first_ = (first_ + 1) % capacity;
    --count_;
    return entry;
}

void KeyEventQueue::push(int code) {
    // When the queue is full, the oldest event is dropped first so the new one fits at the end.
    if (count_ == capacity) {
        first_ = (first_ + 1) % capacity;
        --count_;
    }
    events_[(first_ + count_) % capacity] = code;
    ++count_;
}

int KeyEventQueue::pop() {
    if (count_ == 0) return 0;
    int code = events_[first_];
    first_ = (first_ + 1) % capacity;
    --count_;
    return code;
}

}  // namespace screen
