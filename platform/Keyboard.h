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

// The keystrokes one typed character gives, at most three ("ﬃ" types f, f, i).
struct TypedStrokes {
  KeyStroke keys[3]{};
  std::uint8_t count = 0;
  const KeyStroke* begin() const { return keys; }
  const KeyStroke* end() const { return keys + count; }
};
// The keystrokes of one typed character, the same from every back end: by that rule, each ASCII
// character with the scan code of the key that types it on a US layout (a control character as
// Ctrl with its letter, 127 as Backspace).
TypedStrokes TypedKeys(char32_t character);
// Pushes the keystrokes of one typed character.
void PushTyped(char32_t character);

}  // namespace Platform
