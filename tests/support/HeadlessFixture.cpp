#include "HeadlessFixture.h"

#include <sstream>

#include <vrk/platform/Console.h>
#include <vrk/platform/Video.h>

namespace VrkTest {

Outcome Run(const std::function<void()>& code) {
  try {
    code();
    return {Outcome::Returned, 0};
  } catch (const Platform::InputExhausted&) {
    return {Outcome::InputExhausted, 0};
  } catch (const Platform::ProgramEnd& end) {
    return {Outcome::ProgramEnd, end.code};
  }
}

Snapshot TakeSnapshot() {
  auto video = Platform::VideoMemory();
  Platform::CursorState c = Platform::Cursor();
  return {{video.begin(), video.end()}, c.column, c.row, c.top, c.bottom};
}

std::string Difference(const Snapshot& a, const Snapshot& b) {
  std::ostringstream out;
  for (std::size_t i = 0; i < a.cells.size() && i < b.cells.size(); ++i) {
    if (a.cells[i] != b.cells[i]) {
      out << (i % 2 ? "attribute" : "character") << " of cell (" << (i / 2) % 80 + 1 << ", "
          << i / 160 + 1 << "): " << int(a.cells[i]) << " vs " << int(b.cells[i]);
      return out.str();
    }
  }
  if (a.column != b.column || a.row != b.row)
    out << "cursor at (" << a.column << ", " << a.row << ") vs (" << b.column << ", " << b.row
        << ")";
  else if (a.top != b.top || a.bottom != b.bottom)
    out << "cursor shape " << int(a.top) << "-" << int(a.bottom) << " vs " << int(b.top) << "-"
        << int(b.bottom);
  return out.str();
}

void MachineTest::PowerOn(const Platform::MachineConfig& config) {
  Platform::PowerOn(config, io);
  Platform::StartConsole();
}

std::string RowText(int row, int x, int count) {
  return Platform::RawRow(row).substr(x - 1, count);
}

}  // namespace VrkTest
