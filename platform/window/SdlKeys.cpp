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

}  // namespace

std::optional<KeyStroke> KeyOf(SDL_Scancode scancode, SDL_Keycode keycode, Uint16 mod) {
  // The right Alt is AltGr on most layouts but the US one: the characters it types come as
  // text, so it is not taken for Alt.
  const Modifiers mods{.shift = (mod & KMOD_SHIFT) != 0,
                       .alt = (mod & KMOD_LALT) != 0,
                       .ctrl = (mod & KMOD_CTRL) != 0};
  if (std::optional<NamedKey> named = NamedOf(scancode)) return Extended(*named, mods);
  const bool numLock = (mod & KMOD_NUM) != 0;
  if (std::optional<NamedKey> pad = Find(KeypadKeys, scancode); pad && numLock == mods.shift)
    return Extended(*pad, {.alt = mods.alt, .ctrl = mods.ctrl});
  if (std::optional<std::uint8_t> ch = EditingOf(scancode)) {
    if (mods.alt) return AltOf(*ch);
    if (mods.ctrl && *ch == 13) return KeyStroke{10, 0x1C};  // Ctrl-Enter: line feed
    return Typed(*ch);
  }
  if (keycode <= 0 || keycode >= 127) return std::nullopt;
  if (mods.ctrl) return ControlOf(static_cast<std::uint8_t>(keycode));
  if (mods.alt) return AltOf(static_cast<std::uint8_t>(keycode));
  return std::nullopt;
}

}  // namespace Platform::Window
