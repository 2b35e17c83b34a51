// SDL's keys as the PC keyboard BIOS delivers them, through the same table as the terminal's
// key decoder.
#pragma once

#include <SDL.h>

#include <optional>

#include <vrk/platform/Keyboard.h>

namespace Platform::Window {

// The keystroke of a key pressed with modifiers: the cursor and function keys, the keypad
// without Num Lock, Enter, Esc, Backspace, Tab, and Ctrl or the left Alt with a key that types a
// character (keycode, as the host's layout gives it). Empty for the keys that type text, which
// comes as SDL text input, and for keys the PC has no stroke for.
std::optional<KeyStroke> KeyOf(SDL_Scancode scancode, SDL_Keycode keycode, Uint16 mod);

}  // namespace Platform::Window
