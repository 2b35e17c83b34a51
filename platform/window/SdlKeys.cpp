#include "SdlKeys.h"

#include <span>

#include "platform/BiosKeys.h"

namespace Platform::Window {

namespace {

struct ScancodeKey {
  SDL_Scancode scancode;
  NamedKey key;
};

constexpr ScancodeKey GreyKeys[] = {
    {SDL_SCANCODE_UP, NamedKey::Up},       {SDL_SCANCODE_DOWN, NamedKey::Down},
    {SDL_SCANCODE_LEFT, NamedKey::Left},   {SDL_SCANCODE_RIGHT, NamedKey::Right},
    {SDL_SCANCODE_HOME, NamedKey::Home},   {SDL_SCANCODE_END, NamedKey::End},
    {SDL_SCANCODE_PAGEUP, NamedKey::PgUp}, {SDL_SCANCODE_PAGEDOWN, NamedKey::PgDn},
    {SDL_SCANCODE_INSERT, NamedKey::Ins},  {SDL_SCANCODE_DELETE, NamedKey::Del},
    {SDL_SCANCODE_TAB, NamedKey::Tab},
};

// The keypad's cursor keys, which it is without Num Lock (or with Shift over Num Lock).
constexpr ScancodeKey KeypadKeys[] = {
    {SDL_SCANCODE_KP_8, NamedKey::Up},   {SDL_SCANCODE_KP_2, NamedKey::Down},
    {SDL_SCANCODE_KP_4, NamedKey::Left}, {SDL_SCANCODE_KP_6, NamedKey::Right},
    {SDL_SCANCODE_KP_7, NamedKey::Home}, {SDL_SCANCODE_KP_1, NamedKey::End},
    {SDL_SCANCODE_KP_9, NamedKey::PgUp}, {SDL_SCANCODE_KP_3, NamedKey::PgDn},
    {SDL_SCANCODE_KP_0, NamedKey::Ins},  {SDL_SCANCODE_KP_PERIOD, NamedKey::Del},
};

std::optional<NamedKey> Find(std::span<const ScancodeKey> table, SDL_Scancode scancode) {
  for (const ScancodeKey& k : table)
    if (k.scancode == scancode) return k.key;
  return std::nullopt;
}

std::optional<NamedKey> NamedOf(SDL_Scancode scancode) {
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
    return static_cast<NamedKey>(static_cast<int>(NamedKey::F1) + (scancode - SDL_SCANCODE_F1));
  return Find(GreyKeys, scancode);
}

// Enter, Esc and Backspace: the characters the BIOS gives for them.
std::optional<std::uint8_t> EditingOf(SDL_Scancode scancode) {
  switch (scancode) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return 13;
    case SDL_SCANCODE_ESCAPE:
      return 27;
    case SDL_SCANCODE_BACKSPACE:
      return 8;
    default:
      return std::nullopt;
  }
}

// The character a key types on the host's layout, when it is ASCII.
std::optional<std::uint8_t> AsciiOf(SDL_Keycode keycode) {
  if (keycode <= 0 || keycode >= 127) return std::nullopt;
  return static_cast<std::uint8_t>(keycode);
}

}  // namespace

std::optional<KeyStroke> KeyOf(SDL_Scancode scancode, SDL_Keycode keycode, Uint16 mod) {
  // The right Alt is AltGr on most layouts but the US one: it is not taken for Alt.
  return HostKeyStroke({.grey = NamedOf(scancode),
                        .keypad = Find(KeypadKeys, scancode),
                        .editing = EditingOf(scancode),
                        .ascii = AsciiOf(keycode),
                        .mods = {.shift = (mod & KMOD_SHIFT) != 0,
                                 .alt = (mod & KMOD_LALT) != 0,
                                 .ctrl = (mod & KMOD_CTRL) != 0},
                        .numLock = (mod & KMOD_NUM) != 0});
}

}  // namespace Platform::Window
