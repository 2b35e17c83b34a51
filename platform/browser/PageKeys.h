// A page's keys as the PC keyboard BIOS delivers them, through the same table as the window's
// and the terminal's keys.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <vrk/platform/Keyboard.h>

namespace Platform::Browser {

// The keystroke of a key pressed with modifiers (ShiftBit, CtrlBit, AltBit, NumLockBit of
// PageMessage.h), by its KeyboardEvent.code: the cursor and function keys, the keypad without
// Num Lock, Enter, Esc, Backspace, Tab, and Ctrl or the left Alt with a key that types a
// character (key, its KeyboardEvent.key on the host's layout). Empty for the keys that type
// text and for keys the PC has no stroke for.
std::optional<KeyStroke> KeyOfCode(std::string_view code, std::string_view key,
                                   std::uint8_t modifiers);

}  // namespace Platform::Browser
