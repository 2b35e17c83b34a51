// MenuVRK: boxed menus described by one record. DisplayMenu validates and corrects a private
// copy of the record, draws the menu, runs its key loop and returns the chosen pick.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace MenuVRK {

constexpr int MaxPicks = 30;

enum : std::uint8_t { NoPrefix = 0, NumberPrefix = 1, LetterPrefix = 2, FKeyPrefix = 3 };

struct MenuRecord {
  std::string Heading1;  // empty: no first heading
  std::string Heading2;  // empty: no second heading
  // PickText[1] to PickText[MaxPicks]; element 0 is not used.
  std::array<std::string, MaxPicks + 1> PickText;
  int TotalPicks = 0;
  std::uint8_t PicksPerLine = 1;
  std::uint8_t PrefixStyle = NoPrefix;
  std::uint8_t TopX = 0;  // 0: centred across the screen
  std::uint8_t TopY = 0;  // 0: centred down the screen
  std::uint8_t BoxType =
      1;  // 0 none, 1-4 Box styles, 5 top edge and rule, 6-9 framed; 5-9 cast a shadow
  std::uint8_t HiFore = 15, HiBack = 4, LoFore = 7, LoBack = 1, BoxFore = 11;
  std::uint8_t Gap = 1;  // blank columns between the border and the picks on each side
  bool EscAllowed = true;
};

// What ValidateMenu works out for drawing and for the key loop.
struct MenuLayout {
  std::uint8_t MaxLen = 0;
  int AvailWidth = 0;
  int Width = 0;
  int HeadLines = 0;
  int Height = 0;
  int X2 = 0;
  int Y2 = 0;
};

// Corrects the record, prefixes and pads its pick texts, and lays the box out. TotalPicks is
// kept within 0 to MaxPicks and Gap small enough to leave a column for the picks.
MenuLayout ValidateMenu(MenuRecord& menu);

// Remove true draws the menu in a window that is removed before returning, shadow included.
// Pick gives the first highlight (pick 1 when it names no pick) and returns the pick chosen;
// Code is 0 for a choice, 1 for an escape. A menu without picks is left by Enter, Esc or a
// mouse button, with Code 1.
void DisplayMenu(MenuRecord menu, bool remove, int& pick, int& code);

}  // namespace MenuVRK
