// Attribute painting, fills, and the rectangle copies that windows and forms use.
#include <vrk/FastVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/Video.h>
#include <vrk/platform/VideoCells.h>

#include "WinInternal.h"

namespace WinVRK {

// A rectangle with X1 > X2 or Y1 > Y2 is empty: these paint and copy nothing, so reversed
// corners can never turn into a run of up to 255 cells across the screen.

void ColorArea(int x1, int y1, int x2, int y2, int f, int b) {
  x1 = LowByte(x1), y1 = LowByte(y1), x2 = LowByte(x2), y2 = LowByte(y2);
  if (x1 > x2) return;
  const std::uint8_t a = FastVRK::Attr(f, b);
  for (int row = y1; row <= y2; ++row) WriteAttrRun(x1, row, a, x2 - x1 + 1);
}

// Without snow, a rectangle that RepeatChar gives its whole width is filled in one pass of
// whole cells: what the two passes leave, at the cost of one. Rows that span the screen lie
// end to end in video memory, so they are filled as one run.
void FillArea(int x1, int y1, int x2, int y2, int f, int b, char ch) {
  x1 = LowByte(x1), y1 = LowByte(y1), x2 = LowByte(x2), y2 = LowByte(y2);
  if (x1 > x2) return;
  const int w = x2 - x1 + 1;
  if (!FastVRK::SnowCheck && w <= Platform::ScreenColumns) {
    const std::uint8_t a = FastVRK::Attr(f, b);
    if (x1 == 1 && w == Platform::ScreenColumns) {
      if (y1 <= y2)
        Platform::VideoFillCells(Platform::RunOnScreen(1, y1, w * (y2 - y1 + 1)), ch, a);
      return;
    }
    for (int row = y1; row <= y2; ++row)
      Platform::VideoFillCells(Platform::RunOnScreen(x1, row, w), ch, a);
    return;
  }
  ColorArea(x1, y1, x2, y2, f, b);
  const std::string run = FastVRK::RepeatChar(x2 - x1 + 1, ch);
  for (int row = y1; row <= y2; ++row) FastVRK::PlainWrite(x1, row, run);
}

// A cell of the rectangle that is not on the screen is neither read nor written; its place in
// the buffer is kept, so the buffer's layout does not depend on where the rectangle lies.

void SaveArea(int x1, int y1, int x2, int y2, std::uint8_t* buffer) {
  x1 = LowByte(x1), y1 = LowByte(y1), x2 = LowByte(x2), y2 = LowByte(y2);
  const int w = x2 - x1 + 1;
  if (w <= 0) return;
  for (int row = y1; row <= y2; ++row) {
    const Platform::ScreenRun run = Platform::RunOnScreen(x1, row, w);
    MoveFromScreen(run.offset(), buffer + ((row - y1) * w + run.skip()) * Platform::CellBytes,
                   run.count());
  }
}

void RestoreArea(int x1, int y1, int x2, int y2, const std::uint8_t* buffer) {
  x1 = LowByte(x1), y1 = LowByte(y1), x2 = LowByte(x2), y2 = LowByte(y2);
  const int w = x2 - x1 + 1;
  if (w <= 0) return;
  for (int row = y1; row <= y2; ++row) {
    const Platform::ScreenRun run = Platform::RunOnScreen(x1, row, w);
    MoveToScreen(buffer + ((row - y1) * w + run.skip()) * Platform::CellBytes, run.offset(),
                 run.count());
  }
}

}  // namespace WinVRK
