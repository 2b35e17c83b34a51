// Code page 437, the screen's character set, and Unicode: per character, and whole strings
// between the UTF-8 a program holds and the code page 437 bytes every unit writes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// The glyph of each code as the PC draws it; 0 is a space, 1 to 31 and 127 the PC symbols.
char32_t Cp437ToUnicode(std::uint8_t code);
// The code that draws the character, if code page 437 has it; a space is 32, not 0.
std::optional<std::uint8_t> UnicodeToCp437(char32_t cp);
// The UTF-8 bytes of one character.
void AppendUtf8(std::string& out, char32_t cp);

// One character read from the front of UTF-8 bytes: its length in bytes when whole; when broken
// (a byte that cannot start one, a byte that breaks it, an overlong or impossible form) the
// bytes up to where it breaks; when unfinished, all the bytes, which may go on.
struct Utf8Char {
  enum State { Whole, Broken, Unfinished } state;
  std::size_t length;
  char32_t character = 0;  // Whole
};
Utf8Char NextUtf8(std::string_view bytes);  // bytes not empty

// UTF-8 text as the code page 437 string the units write. ASCII stays as it is (control
// characters too); a character code page 437 has becomes its code ("ü" 129, "─" 196, "½" 171);
// any other becomes its nearest ASCII: a letter its base letter or letters ("ł" "l", "œ" "oe"),
// punctuation its plain form ("—" "-", "“" and "”" '"', "…" "...", "€" "EUR"), other spaces a
// space; marks drawn on the letter before them (U+0300 to U+036F) and characters without width
// (U+200B to U+200D, U+2060, U+FEFF) are dropped, and whatever has no ASCII form becomes "?".
// Malformed UTF-8 never stops it: each broken sequence, and an unfinished one at the end, becomes
// one "?" (see NextUtf8), and the text goes on after it.
std::string Utf8ToCp437(std::string_view utf8);
// Code page 437 text (a string read from a form, a row of the screen) as UTF-8, every code as
// the glyph the PC draws for it: 0 as a space, 1 to 31 and 127 as the PC symbols. Every code
// but 0 comes back unchanged through Utf8ToCp437.
std::string Cp437ToUtf8(std::string_view text);

}  // namespace Platform
