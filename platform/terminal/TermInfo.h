// What terminfo says of the terminal: its colours, how it erases and its own key strings.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <vrk/platform/Keyboard.h>

#include "../Locale.h"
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

using Platform::Utf8Locale;

// NO_COLOR (set and not empty) or a terminal without colours: monochrome. Otherwise COLORTERM
// "truecolor" or "24bit" gives 24-bit colour, terminfo's colours 256 or 16; an unknown
// terminal is taken to have 16.
TerminalOutput::ColorDepth ChooseDepth(const char* noColor, const char* colorTerm,
                                       std::optional<int> colors);

}  // namespace Platform::TerminalSetup
