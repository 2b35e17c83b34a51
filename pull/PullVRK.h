// PullVRK: pull-down menus. A bar of main picks along the top of the screen, each with an
// optional box of sub picks that drops down under it, described by a list of text lines.
//
// The definition is 60 lines of up to 30 characters, read from line 1 to the end marker:
//   "\Name"  a main pick; the name (trailing blanks included) is shown on the bar
//   "\\"     the end marker (exactly two backslashes; "\\x" is a main pick named "\x")
//   other    a sub pick of the main pick above it, shown as written
// Line 1 must be a main pick; there are 2 to 8 main picks and at most 10 sub picks under
// each. Characters past the 30th of a line are not part of it. An empty line before the end
// marker is skipped: it is neither a pick nor an error, but it counts towards the 60 lines
// (an empty line 1 is not a main pick, so it gives error 1).
//
// A definition that breaks a rule is a programming error: PullError writes an empty line and
// one of seven fixed messages on the console and ends the program with exit status 1.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace PullVRK {

constexpr int DefinitionLines = 60;
constexpr int LineLength = 30;
constexpr int MaxMainPicks = 8;
constexpr int MaxSubPicks = 10;

// Lines 1 to 60; element 0 is not used.
using PullDefinition = std::array<std::string, DefinitionLines + 1>;

// One main pick as parsed, kept for the duration of one PullMenu call.
struct PullEntry {
  std::string Text;                              // the name, backslash removed
  std::array<std::string, MaxSubPicks + 1> Sub;  // Sub[1] to Sub[SubCount]; 0 is not used
  std::uint8_t SubCount = 0;
  std::uint8_t SubWidth = 0;  // length of the longest sub pick, 0 without sub picks
  std::uint8_t LastSub = 0;   // the sub pick highlighted when this sub-menu is next pulled down
};

struct ParsedDefinition {
  std::array<PullEntry, MaxMainPicks + 1> Entries;  // Entries[1] to Entries[MainCount]
  std::uint8_t MainCount = 0;
};

// Returns only for a valid definition; otherwise it calls PullError.
ParsedDefinition ParseDefinition(const PullDefinition& definition);

// Messages 1 to 7 (bar-width check of PullMenu is 7); does not return.
[[noreturn]] void PullError(int number);

// A text's hot letter is its first capital "A" to "Z"; Position counts from 1, and is 0 with
// Letter a blank when the text has no capital.
struct HotLetterSpot {
  char Letter = ' ';
  int Position = 0;
};
HotLetterSpot HotLetter(const std::string& text);

// Settings, read by every call; the application may change them between calls. Init sets
// the defaults (colour / monochrome where they differ).
extern std::uint8_t PullBarX;       // 1: left column of the bar
extern std::uint8_t PullBarY;       // 1: top row of the bar
extern std::uint8_t PullStyle;      // 1: 0 no lines, 1 single, 2 double, other: that Box style
extern std::uint8_t PullScreenNo;   // 1: screen-image slot holding the screen during a call
extern std::uint8_t PullLoFore;     // 14 / 7: ordinary main and sub picks
extern std::uint8_t PullBack;       // 1 / 0: bar, boxes, ordinary picks and hot letters
extern std::uint8_t PullHotFore;    // 11 / 15: hot letters of ordinary picks
extern std::uint8_t PullHiBack;     // 4 / 7: highlighted main pick
extern std::uint8_t PullHiFore;     // 14 / 0: highlighted main and sub pick
extern std::uint8_t PullSubHiBack;  // 4 / 7: highlighted sub pick
extern std::uint8_t PullBoxFore;    // 3 / 7: lines of the bar and the boxes
extern std::uint8_t PullGap;        // 2: blank columns before, between and after main picks
extern bool PullEscAllowed;         // true: Esc or the right button on the bar ends the menu
extern bool PullRestore;            // true: the saved screen is put back before returning

// Called after every key read, before it is acted on, with the key (which it may replace), the
// current main pick and the current sub pick while a sub-menu is pulled down, else 0.
using PullHookProc = std::function<void(unsigned char& key, std::uint8_t main, std::uint8_t sub)>;
extern PullHookProc PullHook;

// The unit's initialisation: default settings and colours for the adapter, no hook, and the
// keyboard unit's HorizSensitivity set to 4.
void Init();

// Runs the menu. MainPick gives the main pick highlighted first (outside 1 to the number of
// main picks: the first) and returns the one chosen, 0 after an escape. SubPick 0 starts
// with only the bar; 1 or more starts with MainPick's sub-menu down and that sub pick
// highlighted (beyond the sub-menu: its first). It returns the sub pick chosen, 0 when the
// chosen main pick has none; after an escape it is not meaningful.
void PullMenu(const PullDefinition& definition, std::uint8_t& mainPick, std::uint8_t& subPick);

}  // namespace PullVRK
