// The keystrokes a PC keyboard BIOS delivers: what every back end turns keys into.
#pragma once

#include <cstdint>
#include <optional>

#include <vrk/platform/Keyboard.h>

namespace Platform {

// The keys beyond the typewriter keys; each has its own scan codes with Shift, Ctrl and Alt.
enum class NamedKey {
  Up,
  Down,
  Left,
  Right,
  Home,
  End,
  PgUp,
  PgDn,
  Ins,
  Del,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Tab,
};

struct Modifiers {
  bool shift = false, alt = false, ctrl = false;
};

// Modifiers from the parameter of an xterm-style sequence (2 Shift, 3 Alt, 5 Ctrl, ...).
Modifiers ModifiersFromParameter(int parameter);

// The BIOS keystroke of a named key held with modifiers; Ctrl wins over Alt, Alt over Shift.
// Tab without modifiers is the ordinary character 9.
KeyStroke Extended(NamedKey key, Modifiers mods = {});

// An ASCII byte as the keyboard types it: the character with the scan code of its key on a US
// layout (control characters as Ctrl with their letter, 127 as Backspace, 0 as Ctrl-2).
KeyStroke Typed(std::uint8_t ascii);

// Ctrl held with the key that types this ASCII byte: the control character it gives on the PC
// keyboard (Ctrl-A 1 ... Ctrl-Z 26, Ctrl-[ 27 ... Ctrl-- 31, Ctrl-2 0), if any.
std::optional<KeyStroke> ControlOf(std::uint8_t ascii);

// Alt held with the key that types this ASCII byte: 0 and the BIOS Alt scan code, if any.
std::optional<KeyStroke> AltOf(std::uint8_t ascii);

// Ctrl held with a plain extended key (an arrow, Home, PgUp ...), if it is one.
std::optional<KeyStroke> CtrlOf(KeyStroke plain);

// A host's key as a back end finds it in its own tables: a grey key (cursor, editing, function
// key or Tab), a keypad cursor key, Enter, Esc or Backspace as their characters, or the
// printable ASCII character the key types on the host's layout; with its modifiers.
struct HostKey {
  std::optional<NamedKey> grey, keypad;
  std::optional<std::uint8_t> editing, ascii;
  Modifiers mods;
  bool numLock = false;
};

// The keystroke of a host's key pressed: a grey key with its modifiers; a keypad key where Num
// Lock and Shift agree (otherwise it types its digit, as text); Enter, Esc and Backspace, with
// Alt, and Ctrl-Enter's line feed; Ctrl or Alt with a character. Empty for the keys that type
// text and for the keys the PC has no stroke for.
std::optional<KeyStroke> HostKeyStroke(const HostKey& key);

}  // namespace Platform
