// The screen-writing browser of main-menu pick 2: a grid of fourteen procedure names and, for
// the highlighted one, its syntax and purpose.
#pragma once

#include <array>

namespace Demo {

constexpr int BrowserEntryCount = 14;

struct BrowserEntry {
  const char* name;
  std::array<const char*, 4> lines;  // for rows 20, 22, 23 and 24; "" leaves a row blank
};

// Entries 1 to 14 at indices 0 to 13.
extern const std::array<BrowserEntry, BrowserEntryCount> BrowserEntries;

// The grid label of one entry at its place; a number outside 1 to 14 draws nothing.
void DrawEntry(int entry, int fore, int back);
// The four description lines of one entry; a number outside 1 to 14 writes nothing.
void ShowSyntax(int entry);
// The key loop over the grid, until Esc or End.
void BrowseEntries();

}  // namespace Demo
