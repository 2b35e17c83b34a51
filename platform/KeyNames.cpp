/*
 * Turns a written key name into the BIOS keystroke it stands for. The name is lowered, its
 * modifier prefixes are stripped into flags, and the rest is looked up among the extended keys,
 * then among the plain character codes, and last tried as a single letter or digit. A name that
 * fits none of these gives an empty result.
 */
#include "KeyNames.h"

#include <cctype>
#include <cstdint>
#include <map>
#include <string>

#include "BiosKeys.h"

namespace Platform {

namespace {

// Entries must be lower case, as the lookup uses the lowered name; std::less<> lets find take a
// string_view without building a string.
const std::map<std::string, NamedKey, std::less<>>& NamedKeys() {
  static const std::map<std::string, NamedKey, std::less<>> keys = {
      {"up", NamedKey::Up},       {"down", NamedKey::Down}, {"left", NamedKey::Left},
      {"right", NamedKey::Right}, {"home", NamedKey::Home}, {"end", NamedKey::End},
      {"pgup", NamedKey::PgUp},   {"pgdn", NamedKey::PgDn}, {"ins", NamedKey::Ins},
      {"del", NamedKey::Del},     {"f1", NamedKey::F1},     {"f2", NamedKey::F2},
      {"f3", NamedKey::F3},       {"f4", NamedKey::F4},     {"f5", NamedKey::F5},
      {"f6", NamedKey::F6},       {"f7", NamedKey::F7},     {"f8", NamedKey::F8},
      {"f9", NamedKey::F9},       {"f10", NamedKey::F10},
  };
  return keys;
}

const std::map<std::string, std::uint8_t, std::less<>>& PlainKeys() {
  static const std::map<std::string, std::uint8_t, std::less<>> keys = {
      {"enter", 13}, {"esc", 27}, {"tab", 9}, {"backspace", 8}, {"space", 32},
  };
  return keys;
}

std::string Lower(std::string_view s) {
  std::string lower(s);
  // tolower is undefined for negative values, which a plain char beyond ASCII can have.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// Takes the prefix off the name if it starts with it.
bool Consume(std::string_view& name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return false;
  name.remove_prefix(prefix.size());
  return true;
}

// Prefixes may come in any order: "ctrl-shift-f1" leaves "f1" with both flags set.
Modifiers ConsumeModifiers(std::string_view& name) {
  Modifiers mods;
  while (true) {
    if (Consume(name, "shift-"))
      mods.shift = true;
    else if (Consume(name, "ctrl-"))
      mods.ctrl = true;
    else if (Consume(name, "alt-"))
      mods.alt = true;
    else
      return mods;
  }
}

// A letter or digit held with Alt, or a letter with Ctrl.
std::optional<KeyStroke> Chord(char key, Modifiers mods) {
  const auto ch = static_cast<unsigned char>(key);
  // Alt is tested first, so it wins when Ctrl is held too.
  if (mods.alt && std::isalnum(ch)) return AltOf(ch);
  // Needs a lower-case letter: 'c' gives 99 - 97 + 1 = 3.
  if (mods.ctrl && std::isalpha(ch)) return Typed(static_cast<std::uint8_t>(ch - 'a' + 1));
  return std::nullopt;
}

}  // namespace

std::optional<KeyStroke> KeyByName(std::string_view name) {
  const std::string lower = Lower(name);
  std::string_view key = lower;
  // Must come before the prefixes are stripped, or "shift-tab" would end as the plain Tab, code 9.
  if (key == "shifttab" || key == "shift-tab") return Extended(NamedKey::Tab, {.shift = true});
  const Modifiers mods = ConsumeModifiers(key);
  if (auto it = NamedKeys().find(key); it != NamedKeys().end()) return Extended(it->second, mods);
  // Shift is accepted but changes nothing here: "shift-enter" is still 13.
  if (auto it = PlainKeys().find(key); it != PlainKeys().end() && !mods.alt && !mods.ctrl)
    return Typed(it->second);
  if (key.size() == 1) return Chord(key[0], mods);
  return std::nullopt;
}

}  // namespace Platform
