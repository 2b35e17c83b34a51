/*
 * Turns raw video memory, the cursor state and the blink phase into one CellLook per cell. LooksOf
 * fills all the cells first and then lays the cursor over one of them; MachineLooks feeds it the
 * running machine's state.
 */
#include "Looks.h"

#include <algorithm>

namespace Platform::Raster {

std::optional<CursorLines> CursorLinesOf(const Display& display, const CursorState& cursor) {
  int units = display.CursorUnits();
  int top = cursor.top & 0x1F, bottom = cursor.bottom & 0x1F;
  if (cursor.shape() == CursorState::Hidden || top >= units) return std::nullopt;
  int h = display.cellHeight;
  return CursorLines{top * h / units, std::min((bottom + 1) * h / units, h) - 1};
}

void LooksOf(const Display& display, std::span<const std::uint8_t, VideoBytes> video,
             const CursorState& cursor, Phase phase, Looks& looks) {
  for (int cell = 0; cell < ScreenCells; ++cell) {
    std::uint8_t attr = video[cell * CellBytes + 1];
    // Replacing the whole look also clears a cursor or snow left from an earlier call.
    looks[cell] = {video[cell * CellBytes], attr, (attr & 0x80) != 0 && !phase.characters};
  }
  std::optional<CursorLines> lines = CursorLinesOf(display, cursor);
  bool onScreen = cursor.column >= 1 && cursor.column <= ScreenColumns && cursor.row >= 1 &&
                  cursor.row <= ScreenRows;
  if (!lines || !onScreen || !phase.cursor) return;
  CellLook& at = looks[CellOffset(cursor.column, cursor.row) / CellBytes];
  at.cursorFrom = static_cast<std::int8_t>(lines->from);
  at.cursorTo = static_cast<std::int8_t>(lines->to);
}

void MachineLooks(const Display& display, Phase phase, Looks& looks) {
  LooksOf(display, VideoMemory(), Cursor(), phase, looks);
}

}  // namespace Platform::Raster
