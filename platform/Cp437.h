// Code page 437 and Unicode.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// The glyph of each code as the PC draws it; 0 is a space, 1 to 31 and 127 the PC symbols.
char32_t Cp437ToUnicode(std::uint8_t code);
std::optional<std::uint8_t> UnicodeToCp437(char32_t cp);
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
std::string Cp437ToUtf8(std::string_view text);

}  // namespace Platform
