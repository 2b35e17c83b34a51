/*
 * Keeps a virtual pointer in the machine state: the back ends' feeds move it and set its buttons,
 * and the program reads or places it through MouseDriver. Without a configured mouse, feeds and
 * driver calls change nothing.
 */
#include <algorithm>

#include <vrk/platform/Mouse.h>

#include "MachineState.h"

namespace Platform {

namespace {

constexpr std::uint8_t LeftBit = 1, RightBit = 2;

bool DriverInstalled() {
  return State().config.mouse;
}

void Place(int x, int y) {
  State().mouseX = std::clamp(x, 0, MouseMaxX);
  State().mouseY = std::clamp(y, 0, MouseMaxY);
}

}  // namespace

void MouseDriver(Registers& r) {
  if (!DriverInstalled()) return;
  MachineState& s = State();
  switch (r.AX()) {
    case 0:
      r.SetAX(0xFFFF);
      r.SetBX(2);
      Place((MouseMaxX + 1) / 2, (MouseMaxY + 1) / 2);  // the screen's middle
      s.mouseLeft = s.mouseRight = false;
      s.mouseLatch = 0;
      break;
    case 3: {
      // A press shows at least once, however short it was.
      std::uint8_t buttons = (s.mouseLeft ? LeftBit : 0) | (s.mouseRight ? RightBit : 0);
      r.SetBX(buttons | s.mouseLatch);
      // Cleared once reported; a button still held goes on showing through mouseLeft and
      // mouseRight.
      s.mouseLatch = 0;
      r.SetCX(static_cast<std::uint16_t>(s.mouseX));
      r.SetDX(static_cast<std::uint16_t>(s.mouseY));
      break;
    }
    case 4:
      // Read as signed, so that 0xFFFF is -1 and clamps to 0, not to the far edge.
      Place(static_cast<std::int16_t>(r.CX()), static_cast<std::int16_t>(r.DX()));
      break;
    default:
      break;
  }
}

void MouseReportCell(int column, int row) {
  if (!DriverInstalled()) return;
  MachineState& s = State();
  // The first report only sets the base. After it, a report going from column 10 to 12 moves the
  // pointer 16 pixels from wherever the program placed it.
  if (s.mouseReported)
    Place(s.mouseX + (column - s.reportColumn) * PixelsPerCell,
          s.mouseY + (row - s.reportRow) * PixelsPerCell);
  s.mouseReported = true;
  s.reportColumn = column;
  s.reportRow = row;
}

void MouseMoveBy(int dxPixels, int dyPixels) {
  if (DriverInstalled()) Place(State().mouseX + dxPixels, State().mouseY + dyPixels);
}

void MouseButtons(bool left, bool right) {
  if (!DriverInstalled()) return;
  MachineState& s = State();
  if (left && !s.mouseLeft) s.mouseLatch |= LeftBit;
  if (right && !s.mouseRight) s.mouseLatch |= RightBit;
  s.mouseLeft = left;
  s.mouseRight = right;
}

}  // namespace Platform
