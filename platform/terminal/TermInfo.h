// What terminfo says of the terminal: its colours, how it erases and its own key strings.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <vrk/platform/Keyboard.h>

#include "NarrowLooks.h"
#include "Palette.h"

namespace Platform::TerminalSetup {

struct TermInfo {
  std::optional<int> colors;    // empty when the terminal has no terminfo entry
  bool backColorErase = false;  // erases fill with the background colour set (bce)
  std::vector<std::pair<std::string, KeyStroke>> keys;
  TerminalOutput::Charset charset;  // by the locale (LC_ALL, LC_CTYPE, LANG) and terminfo
};

TermInfo ReadTermInfo(int fd);

// Whether the locale's character set is UTF-8: the first of LC_ALL, LC_CTYPE and LANG that is
// set and not empty names it ("C.UTF-8", "de_DE.utf8"); with none, the locale is "C", ASCII.
bool Utf8Locale(const char* lcAll, const char* lcCtype, const char* lang);

// NO_COLOR (set and not empty) or a terminal without colours: monochrome. Otherwise COLORTERM
// "truecolor" or "24bit" gives 24-bit colour, terminfo's colours 256 or 16; an unknown
// terminal is taken to have 16.
TerminalOutput::ColorDepth ChooseDepth(const char* noColor, const char* colorTerm,
                                       std::optional<int> colors);

}  // namespace Platform::TerminalSetup
