// The screen as a test keeps it: the 4000 bytes of video memory and the cursor, for
// before-and-after comparisons and for looking at a screen seen earlier.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <vrk/platform/ScreenGeometry.h>

namespace VrkTest {

struct Snapshot {
  std::vector<std::uint8_t> cells;
  int column = 0, row = 0;
  std::uint8_t top = 0, bottom = 0;
  bool operator==(const Snapshot&) const = default;

  std::uint8_t Char(int x, int y) const { return cells[Platform::CellOffset(x, y)]; }
  std::uint8_t Attr(int x, int y) const { return cells[Platform::CellOffset(x, y) + 1]; }
};

Snapshot TakeSnapshot();
// Describes the first difference between two snapshots, or "" when they are equal.
std::string Difference(const Snapshot& a, const Snapshot& b);
// Puts a screen seen earlier back into video memory, to look at it with the screen checks.
void ShowScreen(const Snapshot& screen);

}  // namespace VrkTest
