/*
 * Reads characters and attributes back out of video memory, a cell or a row at a time. Columns
 * must be 1 to 80 and rows 1 to 25, because the offsets are used unchecked.
 */
#include <vrk/platform/Cp437.h>
#include <vrk/platform/Screen.h>
#include <vrk/platform/ScreenGeometry.h>

#include "MachineState.h"

namespace Platform {

std::uint8_t CellChar(int column, int row) {
  return State().video[CellOffset(column, row)];
}
std::uint8_t CellAttr(int column, int row) {
  return State().video[CellOffset(column, row) + 1];
}

std::string RawRow(int row) {
  std::string text(ScreenColumns, ' ');
  for (int x = 1; x <= ScreenColumns; ++x) text[x - 1] = static_cast<char>(CellChar(x, row));
  return text;
}

// The result can be longer than 80 bytes, as characters beyond ASCII take several bytes in UTF-8.
std::string TextRow(int row) {
  return Cp437ToUtf8(RawRow(row));
}

std::vector<std::uint8_t> AttrRow(int row) {
  std::vector<std::uint8_t> attrs(ScreenColumns);
  for (int x = 1; x <= ScreenColumns; ++x) attrs[x - 1] = CellAttr(x, row);
  return attrs;
}

std::string ScreenText() {
  std::string text;
  for (int row = 1; row <= ScreenRows; ++row) text += TextRow(row) + "\n";
  return text;
}

}  // namespace Platform
