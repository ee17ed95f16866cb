// SDL key presses and typed text as PC keys (see sdl_keys.h).
#include "platform/presenters/sdl_keys.h"

#include "platform/presenters/cp437.h"

namespace platform {

namespace {

// A key press goes through map_sdl_key, which tries a few fixed control characters, then the
// tables of these rows, then Ctrl with a letter; a press that matches none of them gives nothing.
// Typed characters take the separate path through map_text_input, so a plain letter press has to
// give nothing here or it would count twice. No state is kept between calls.
struct ExtendedKey {
    SDL_Keycode sym;
    int plain;
    int with_ctrl;  // 0: the same as plain
};

constexpr ExtendedKey extended_keys[] = {
    {SDLK_UP, scan::Up, 0},
    {SDLK_DOWN, scan::Down, 0},
    {SDLK_LEFT, scan::Left, scan::CtrlLeft},
    {SDLK_RIGHT, scan::Right, scan::CtrlRight},
    {SDLK_HOME, scan::Home, scan::CtrlHome},
    {SDLK_END, scan::End, scan::CtrlEnd},
    {SDLK_PAGEUP, scan::PageUp, scan::CtrlPageUp},
    {SDLK_PAGEDOWN, scan::PageDown, scan::CtrlPageDown},
    {SDLK_INSERT, scan::Insert, 0},
    {SDLK_DELETE, scan::Delete, 0},
    {SDLK_F1, scan::F1, 0},
    {SDLK_F2, scan::F2, 0},
    {SDLK_F3, scan::F3, 0},
    {SDLK_F4, scan::F4, 0},
    {SDLK_F5, scan::F5, 0},
    {SDLK_F6, scan::F6, 0},
    {SDLK_F7, scan::F7, 0},
    {SDLK_F8, scan::F8, 0},
    {SDLK_F9, scan::F9, 0},
    {SDLK_F10, scan::F10, 0},
    {SDLK_F11, scan::F11, 0},
    {SDLK_F12, scan::F12, 0},
    {SDLK_PRINTSCREEN, scan::PrintScreen, 0},
};

// The keypad's second meaning while Num Lock is off.
constexpr ExtendedKey keypad_keys[] = {
    {SDLK_KP_8, scan::Up, 0},
    {SDLK_KP_2, scan::Down, 0},
    {SDLK_KP_4, scan::Left, scan::CtrlLeft},
    {SDLK_KP_6, scan::Right, scan::CtrlRight},
    {SDLK_KP_7, scan::Home, scan::CtrlHome},
    {SDLK_KP_1, scan::End, scan::CtrlEnd},
    {SDLK_KP_9, scan::PageUp, scan::CtrlPageUp},
    {SDLK_KP_3, scan::PageDown, scan::CtrlPageDown},
    {SDLK_KP_0, scan::Insert, 0},
    {SDLK_KP_PERIOD, scan::Delete, 0},
};

// The Ctrl code is used only when it is not 0: Ctrl with SDLK_LEFT gives scan::CtrlLeft, but Ctrl
// with SDLK_UP still gives scan::Up.
std::optional<Key> from_table(const ExtendedKey* table, size_t n, SDL_Keycode sym, bool ctrl) {
    for (size_t i = 0; i < n; ++i) {
        if (table[i].sym != sym) continue;
        int code = ctrl && table[i].with_ctrl ? table[i].with_ctrl : table[i].plain;
        return ext_key(code);
    }
    return std::nullopt;
}

}  // namespace

std::optional<Key> map_sdl_key(SDL_Keycode sym, Uint16 mod) {
    const bool ctrl = (mod & KMOD_CTRL) != 0;
    switch (sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return char_key(keycode::Enter);
        case SDLK_BACKSPACE: return char_key(keycode::Backspace);
        case SDLK_TAB: return char_key(keycode::Tab);
        case SDLK_ESCAPE: return char_key(keycode::Escape);
        default: break;
    }
    if (auto k = from_table(extended_keys, std::size(extended_keys), sym, ctrl)) return k;
    // With Num Lock on, the keypad digits match nothing here, and their characters are left to
    // typed text.
    if (!(mod & KMOD_NUM))
        if (auto k = from_table(keypad_keys, std::size(keypad_keys), sym, ctrl)) return k;
    // Ctrl with a letter gives its control character (Ctrl+A = 1); no text comes then.
    if (ctrl && !(mod & KMOD_ALT) && sym >= SDLK_a && sym <= SDLK_z)
        return char_key(static_cast<int>(sym - SDLK_a) + 1);
    return std::nullopt;
}

// map_sdl_key ignores Alt and returns Enter for this same press, so a caller has to test for the
// toggle first.
bool is_fullscreen_toggle(SDL_Keycode sym, Uint16 mod) {
    return (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (mod & KMOD_ALT) != 0;
}

std::vector<Key> map_text_input(const std::string& utf8) {
    std::vector<Key> keys;
    for (char32_t u : utf8_decode(utf8)) {
        if (auto c = unicode_to_cp437(u)) keys.push_back(char_key(*c));
    }
    return keys;
}

}  // namespace platform
