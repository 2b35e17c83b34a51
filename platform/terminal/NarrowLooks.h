// How the PC's characters are shown on a terminal whose text is not UTF-8: the box and line
// characters, blocks and shades through the terminal's alternate character set, and the rest
// as the nearest ASCII character.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform::TerminalOutput {

// How the terminal takes text: UTF-8, or else ASCII with the alternate character set that
// terminfo describes (acsc, smacs, rmacs; empty where it has none).
struct Charset {
  bool utf8 = true;
  std::string acsc;             // pairs: a VT100 line-drawing character, then the terminal's own
  std::string enterAlternate;   // smacs
  std::string exitAlternate;    // rmacs
  std::string enableAlternate;  // enacs: makes smacs reach the line-drawing set, sent first
};

// A code page 437 character without UTF-8: the VT100 line-drawing characters that show it,
// best first (empty if none does), else the ASCII character.
struct NarrowLook {
  std::string_view alternate;
  char ascii;
};
NarrowLook NarrowLookOf(std::uint8_t code);

// The terminal's character for a VT100 line-drawing character, or 0 if it has none.
char AlternateChar(const Charset& charset, char vt100);

}  // namespace Platform::TerminalOutput
