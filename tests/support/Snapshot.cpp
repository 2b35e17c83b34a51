/*
 * Copies video memory and the cursor into a value that later drawing can't change, compares two
 * such values, and puts the cells of one back on the screen.
 */
#include "Snapshot.h"

#include <algorithm>
#include <sstream>

#include <vrk/platform/Video.h>

namespace VrkTest {

Snapshot TakeSnapshot() {
  auto video = Platform::VideoMemory();
  Platform::CursorState c = Platform::Cursor();
  return {{video.begin(), video.end()}, c.column, c.row, c.top, c.bottom};
}

std::string Difference(const Snapshot& a, const Snapshot& b) {
  std::ostringstream out;
  for (std::size_t i = 0; i < a.cells.size() && i < b.cells.size(); ++i) {
    if (a.cells[i] != b.cells[i]) {
      // Byte 161, for example, is the attribute of cell 80, which is reported as column 1, row 2.
      const std::size_t cell = i / Platform::CellBytes;
      out << (i % Platform::CellBytes ? "attribute" : "character") << " of cell ("
          << cell % Platform::ScreenColumns + 1 << ", " << cell / Platform::ScreenColumns + 1
          << "): " << int(a.cells[i]) << " vs " << int(b.cells[i]);
      return out.str();
    }
  }
  // Reached when no compared cell differs. The cursor's shape is looked at just when its position
  // agrees, so one difference is reported at a time.
  if (a.column != b.column || a.row != b.row)
    out << "cursor at (" << a.column << ", " << a.row << ") vs (" << b.column << ", " << b.row
        << ")";
  else if (a.top != b.top || a.bottom != b.bottom)
    out << "cursor shape " << int(a.top) << "-" << int(a.bottom) << " vs " << int(b.top) << "-"
        << int(b.bottom);
  return out.str();
}

void ShowScreen(const Snapshot& screen) {
  // The cells alone go back; the cursor stays where it is.
  std::copy(screen.cells.begin(), screen.cells.end(), Platform::VideoMemory().begin());
}

}  // namespace VrkTest
