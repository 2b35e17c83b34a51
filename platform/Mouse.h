// The mouse driver (interrupt 33h) over a virtual pointer in pixels, 8 to a text cell.
#pragma once

#include <vrk/platform/Registers.h>
#include <vrk/platform/ScreenGeometry.h>

namespace Platform {

constexpr int MouseMaxX = ScreenColumns * PixelsPerCell - 1;  // 639
constexpr int MouseMaxY = ScreenRows * PixelsPerCell - 1;     // 199

// Functions 0 (reset), 3 (status: BX buttons, CX and DX pixel position) and 4 (place pointer).
// Without a driver the registers are left unchanged.
void MouseDriver(Registers& r);

// Feeds from the back ends. A terminal reports the pointer's cell; the pointer moves by the
// difference between successive reports, so the program's own placement of it still holds.
void MouseReportCell(int column, int row);
void MouseMoveBy(int dxPixels, int dyPixels);
void MouseButtons(bool left, bool right);

}  // namespace Platform
