// How each display adapter shows the 80x25 text screen: its cell, its lines, its frame rate.
#pragma once

#include <cstdint>

#include <vrk/platform/Machine.h>
#include <vrk/platform/ScreenGeometry.h>

namespace Platform::Raster {

struct Display {
  int cellWidth;   // 8, or 9 with the ninth column
  int cellHeight;  // font lines in a cell
  int lineRepeat;  // 2 where each line is shown twice: the CGA's 200 lines at double height
  int frameHz;     // vertical retraces a second
  bool mono;       // the monochrome display's attributes, in green

  int Width() const { return ScreenColumns * cellWidth; }
  int CellPixelHeight() const { return cellHeight * lineRepeat; }
  int Height() const { return ScreenRows * CellPixelHeight(); }
  // The BIOS gives the cursor's scan lines for the monochrome adapter's 14-line cell in mode
  // 7 and for the CGA's 8-line cell otherwise; other cells show them scaled.
  int CursorUnits() const { return mono ? 14 : 8; }
};

// VGA 720x400 in 9x16 cells, MCGA 640x400 in 8x16, EGA 640x350 in 8x14, CGA 640x200 in 8x8
// shown at double height, MDA and the EGA on a monochrome display 720x350 in 9x14; mode 7 is
// monochrome on any of them.
Display DisplayOf(Adapter adapter, std::uint8_t mode);
// The running machine's adapter in its current BIOS mode.
Display MachineDisplay();

}  // namespace Platform::Raster
