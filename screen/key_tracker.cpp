#include "screen/key_tracker.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace screen {
namespace {

// Ctrl with a letter: the window reports control characters 1 to 26. Those
// that Backspace, Tab and Enter report too are taken for those keys, which
// are far likelier to be pressed with Ctrl held than H, I and M.
bool is_control_letter(unsigned char ch, bool ctrl) {
    return ctrl && ch >= 1 && ch <= 26 && ch != key_code::backspace && ch != key_code::tab &&
           ch != key_code::enter;
}

// The key on a US keyboard that types `ch`, named by its unshifted character.
int physical_key_of(unsigned char ch, bool ctrl) {
    if (is_control_letter(ch, ctrl)) return 'a' + ch - 1;
    constexpr std::string_view shifted = "!@#$%^&*()_+{}|:\"<>?~";
    constexpr std::string_view unshifted = "1234567890-=[]\\;',./`";
    if (auto at = shifted.find(static_cast<char>(ch)); at != std::string_view::npos) {
        return static_cast<unsigned char>(unshifted[at]);
    }
    return std::tolower(ch);
}

// Special keys get identities above the character range.
int physical_key_of(SpecialKey key) { return 0x100 + static_cast<int>(key); }

}  // namespace

KeyPress KeyTracker::press_character(unsigned char ch, bool shift, bool ctrl) {
    int code = ch;
    if (is_control_letter(ch, ctrl)) code = (shift ? 'A' : 'a') + ch - 1;
    remember(physical_key_of(ch, ctrl), code);
    return {code, std::string(1, static_cast<char>(ch))};
}

KeyPress KeyTracker::press_special(SpecialKey key) {
    SpecialKeyCodes codes = codes_of(key);
    remember(physical_key_of(key), codes.event_code);
    return {codes.event_code, codes.scan_code ? extended_entry(*codes.scan_code) : std::string{}};
}

std::optional<int> KeyTracker::release_character(unsigned char ch, bool ctrl) {
    return forget(physical_key_of(ch, ctrl));
}

std::optional<int> KeyTracker::release_special(SpecialKey key) {
    return forget(physical_key_of(key));
}

void KeyTracker::remember(int physical_key, int code) {
    // A key repeating while held is still one key down.
    std::erase_if(down_, [&](const DownKey& d) { return d.physical_key == physical_key; });
    down_.push_back({physical_key, code});
}

std::optional<int> KeyTracker::forget(int physical_key) {
    auto it = std::find_if(down_.begin(), down_.end(),
                           [&](const DownKey& d) { return d.physical_key == physical_key; });
    if (it == down_.end()) return std::nullopt;
    int code = it->code;
    down_.erase(it);
    return code;
}

}  // namespace screen
