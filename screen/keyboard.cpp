/*
 * Maps the window's key numbers onto the Screen's queues. down_ keeps each key's press code so
 * that its release matches, and swallowed_ holds keys whose presses and releases reach no queue. A
 * press while paused ends the pause and is swallowed, and Alt+Enter is swallowed and handed back
 * to the window.
 */
#include "screen/keyboard.h"

namespace screen {

KeyCommand Keyboard::press(unsigned key, const KeyMeaning& meaning) {
    // Ending the program works even while paused or while the key repeats.
    if (meaning.command == KeyCommand::end_program) return meaning.command;
    if (swallowed_.contains(key)) return KeyCommand::none;  // repeating
    // A held Pause repeats; that is still the one Pause.
    if (meaning.command == KeyCommand::pause && down_.contains(key)) return KeyCommand::none;
    if (paused_) {
        paused_ = false;
        window_side_.hold_game(false);
        swallow(key);
        return KeyCommand::none;
    }
    if (meaning.command == KeyCommand::toggle_full_screen) {
        swallow(key);
        return meaning.command;
    }
    down_[key] = meaning.code;
    window_side_.press_key(meaning.code, meaning.entry);
    if (meaning.command == KeyCommand::pause) {
        paused_ = true;
        window_side_.hold_game(true);
    }
    return KeyCommand::none;
}

void Keyboard::release(unsigned key) {
    // A swallowed key's release is dropped and ends its swallowing.
    if (swallowed_.erase(key)) return;
    auto it = down_.find(key);
    if (it == down_.end()) return;  // pressed before the window had the keyboard
    window_side_.release_key(it->second);
    down_.erase(it);
}

void Keyboard::forget_keys_down() {
    down_.clear();
    swallowed_.clear();
}

void Keyboard::keys_down_now(const KeysDown& down) {
    for (auto it = down_.begin(); it != down_.end();) {
        if (down.test(it->first)) {
            ++it;
            continue;
        }
        window_side_.release_key(it->second);
        it = down_.erase(it);
    }
    // Swallowed keys that are no longer down are forgotten, so their next press counts anew.
    std::erase_if(swallowed_, [&](unsigned key) { return !down.test(key); });
}

void Keyboard::swallow(unsigned key) {
    down_.erase(key);
    swallowed_.insert(key);
}

}  // namespace screen
