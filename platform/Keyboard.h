// The BIOS keyboard buffer, filled by the back ends.
#pragma once

#include <cstdint>
#include <string_view>

namespace Platform {

// One keystroke as the BIOS keeps it: an ordinary key has its character and any scan code;
// an extended key has character 0 and its scan code.
struct KeyStroke {
  std::uint8_t ch = 0;
  std::uint8_t scan = 0;
  bool operator==(const KeyStroke&) const = default;
};

void PushKey(KeyStroke key);
bool KeyWaiting();

// Typed text as every back end delivers it. Codes of 128 and more are the toolkit's key and
// mouse codes, so a typed character never arrives as one: ASCII comes as itself, a letter beyond
// ASCII as its base ASCII letter or letters ("ë" as "e", "Ü" as "U", "ß" as "ss"), and any other
// character not at all (an empty result).
std::string_view TypedAscii(char32_t character);
// Pushes the keystrokes of one typed character, by that rule.
void PushTyped(char32_t character);

}  // namespace Platform
