/*
 * Loads the terminal's terminfo entry through the curses library, copies out what the back end
 * needs, and picks a colour depth. The lookups work on the entry setupterm made current, so they
 * must come between it and del_curterm. Without an entry only the locale's UTF-8 setting is filled
 * in, and the empty colour count then tells the depth choice that the terminal is unknown.
 */
#include "TermInfo.h"

#include <curses.h>
#include <term.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

#include "../BiosKeys.h"
#include "../Locale.h"

namespace Platform::TerminalSetup {

namespace {

struct KeyCap {
  const char* name;
  NamedKey key;
  Modifiers mods;
};

constexpr KeyCap KeyCaps[] = {
    {"kcuu1", NamedKey::Up, {}},
    {"kcud1", NamedKey::Down, {}},
    {"kcub1", NamedKey::Left, {}},
    {"kcuf1", NamedKey::Right, {}},
    {"khome", NamedKey::Home, {}},
    {"kend", NamedKey::End, {}},
    {"kpp", NamedKey::PgUp, {}},
    {"knp", NamedKey::PgDn, {}},
    {"kich1", NamedKey::Ins, {}},
    {"kdch1", NamedKey::Del, {}},
    {"kf1", NamedKey::F1, {}},
    {"kf2", NamedKey::F2, {}},
    {"kf3", NamedKey::F3, {}},
    {"kf4", NamedKey::F4, {}},
    {"kf5", NamedKey::F5, {}},
    {"kf6", NamedKey::F6, {}},
    {"kf7", NamedKey::F7, {}},
    {"kf8", NamedKey::F8, {}},
    {"kf9", NamedKey::F9, {}},
    {"kf10", NamedKey::F10, {}},
    {"kf11", NamedKey::F11, {}},
    {"kf12", NamedKey::F12, {}},
    {"kcbt", NamedKey::Tab, {.shift = true}},
    {"kLFT", NamedKey::Left, {.shift = true}},
    {"kRIT", NamedKey::Right, {.shift = true}},
    {"kHOM", NamedKey::Home, {.shift = true}},
    {"kEND", NamedKey::End, {.shift = true}},
};

// A string capability of the terminal; empty where it has none.
std::string StringCap(const char* name) {
  // tigetstr gives null for an absent capability and -1 for a name that is no string capability;
  // neither may reach the std::string constructor.
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

}  // namespace

TermInfo ReadTermInfo(int fd) {
  TermInfo info;
  info.charset.utf8 = EnvironmentIsUtf8();
  int error = 0;
  // Given an error pointer, setupterm returns its failure instead of printing a message and ending
  // the process.
  if (setupterm(nullptr, fd, &error) != OK) return info;
  // An entry that lists no colours gives -1 here, not an empty optional, so it counts as
  // monochrome.
  info.colors = tigetnum("colors");
  info.backColorErase = tigetflag("bce") > 0;
  for (const KeyCap& cap : KeyCaps)
    if (std::string value = StringCap(cap.name); !value.empty())
      info.keys.emplace_back(value, Extended(cap.key, cap.mods));
  info.charset.acsc = StringCap("acsc");
  info.charset.enterAlternate = StringCap("smacs");
  info.charset.exitAlternate = StringCap("rmacs");
  info.charset.enableAlternate = StringCap("enacs");
  // Frees the entry, so every string must have been copied into info by now.
  del_curterm(cur_term);
  return info;
}

TerminalOutput::ColorDepth ChooseDepth(const char* noColor, const char* colorTerm,
                                       std::optional<int> colors) {
  using TerminalOutput::ColorDepth;
  if (noColor != nullptr && *noColor != '\0') return ColorDepth::Monochrome;
  // Tested before COLORTERM, so a count of -1 stays monochrome even with "truecolor"; a count of 8
  // without it gives Colors16.
  if (colors && *colors < 8) return ColorDepth::Monochrome;
  std::string_view ct = colorTerm != nullptr ? colorTerm : "";
  if (ct == "truecolor" || ct == "24bit") return ColorDepth::TrueColor;
  if (colors && *colors >= 256) return ColorDepth::Colors256;
  return ColorDepth::Colors16;
}

}  // namespace Platform::TerminalSetup
