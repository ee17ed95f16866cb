// The window's keys as PC keys: SDL key presses (with their modifiers) become the
// PC's control characters and extended keys; typed text becomes PC characters.
// Used by the window presenter.
#pragma once
#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/keys.h"

namespace platform {

// The PC key for a key press, or nothing when the key brings no PC key or its
// character comes as typed text instead (letters, digits, punctuation).
std::optional<Key> map_sdl_key(SDL_Keycode sym, Uint16 mod);
// Alt+Enter switches between window and full screen.
bool is_fullscreen_toggle(SDL_Keycode sym, Uint16 mod);
// Typed text (UTF-8) as PC characters; characters the PC cannot show are dropped.
std::vector<Key> map_text_input(const std::string& utf8);

}  // namespace platform
