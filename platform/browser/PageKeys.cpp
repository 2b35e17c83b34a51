/*
 * Translates a key press, as the browser describes it, into the machine's KeyStroke. The code
 * string, which names the physical key, is looked up in two tables and among the editing keys; the
 * key string supplies the character typed. KeyOfCode does not choose between these findings: it
 * hands them all, with the modifier bits unpacked, to HostKeyStroke, whose answer it returns.
 */
#include "PageKeys.h"

#include <span>

#include "PageMessage.h"
#include "platform/BiosKeys.h"

namespace Platform::Browser {

namespace {

// One row of a table: the name a browser's KeyboardEvent.code gives a key, and the machine's key
// for it.
struct CodeKey {
  std::string_view code;
  NamedKey key;
};

constexpr CodeKey GreyKeys[] = {
    {"ArrowUp", NamedKey::Up},     {"ArrowDown", NamedKey::Down},
    {"ArrowLeft", NamedKey::Left}, {"ArrowRight", NamedKey::Right},
    {"Home", NamedKey::Home},      {"End", NamedKey::End},
    {"PageUp", NamedKey::PgUp},    {"PageDown", NamedKey::PgDn},
    {"Insert", NamedKey::Ins},     {"Delete", NamedKey::Del},
    {"Tab", NamedKey::Tab},        {"F1", NamedKey::F1},
    {"F2", NamedKey::F2},          {"F3", NamedKey::F3},
    {"F4", NamedKey::F4},          {"F5", NamedKey::F5},
    {"F6", NamedKey::F6},          {"F7", NamedKey::F7},
    {"F8", NamedKey::F8},          {"F9", NamedKey::F9},
    {"F10", NamedKey::F10},        {"F11", NamedKey::F11},
    {"F12", NamedKey::F12},
};

// The keypad's cursor keys, which it is without Num Lock (or with Shift over Num Lock).
constexpr CodeKey KeypadKeys[] = {
    {"Numpad8", NamedKey::Up},        {"Numpad2", NamedKey::Down}, {"Numpad4", NamedKey::Left},
    {"Numpad6", NamedKey::Right},     {"Numpad7", NamedKey::Home}, {"Numpad1", NamedKey::End},
    {"Numpad9", NamedKey::PgUp},      {"Numpad3", NamedKey::PgDn}, {"Numpad0", NamedKey::Ins},
    {"NumpadDecimal", NamedKey::Del},
};

// Compares whole strings, case included; a code missing from the table gives nullopt, which is the
// usual case for letter keys.
std::optional<NamedKey> Find(std::span<const CodeKey> table, std::string_view code) {
  for (const CodeKey& k : table)
    if (k.code == code) return k.key;
  return std::nullopt;
}

// Enter, Esc and Backspace: the characters the BIOS gives for them.
std::optional<std::uint8_t> EditingOf(std::string_view code) {
  if (code == "Enter" || code == "NumpadEnter") return 13;
  if (code == "Escape") return 27;
  if (code == "Backspace") return 8;
  return std::nullopt;
}

// The key's character when it is one printable ASCII character.
std::optional<std::uint8_t> AsciiOf(std::string_view key) {
  // Names such as "Shift" fail on their length, as do UTF-8 characters beyond ASCII, which take
  // two or more bytes. A lone byte of 128 or more is refused whether char is signed (below the
  // space) or unsigned (above 126).
  if (key.size() != 1 || key[0] < ' ' || key[0] >= 127) return std::nullopt;
  return static_cast<std::uint8_t>(key[0]);
}

// Num Lock has no place in Modifiers, so KeyOfCode takes its bit separately.
Modifiers ModifiersOf(std::uint8_t bits) {
  return {
      .shift = (bits & ShiftBit) != 0, .alt = (bits & AltBit) != 0, .ctrl = (bits & CtrlBit) != 0};
}

}  // namespace

std::optional<KeyStroke> KeyOfCode(std::string_view code, std::string_view key,
                                   std::uint8_t modifiers) {
  // Several fields can be set at once: "Numpad8" with key "8" gives keypad Up and ascii 56, with
  // numLock passed beside them.
  return HostKeyStroke({.grey = Find(GreyKeys, code),
                        .keypad = Find(KeypadKeys, code),
                        .editing = EditingOf(code),
                        .ascii = AsciiOf(key),
                        .mods = ModifiersOf(modifiers),
                        .numLock = (modifiers & NumLockBit) != 0});
}

}  // namespace Platform::Browser
