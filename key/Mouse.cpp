// The mouse driver calls (interrupt 33h) and the unit's initialisation.
#include <vrk/KeyVRK.h>
#include <vrk/platform/Mouse.h>
#include <vrk/platform/ScreenGeometry.h>

namespace KeyVRK {

// Wraps the mouse driver, which takes a function number in AX and exchanges its data through the
// other registers. Positions are converted here between the driver's pixels and text cells.
bool MousePresent = false;
int HorizSensitivity = 1;

void Init() {
  MousePresent = MouseInstalled();
  if (MousePresent) HorizSensitivity = 1;
}

bool MouseInstalled() {
  Platform::Registers r;
  // Function 0 resets the driver and leaves AX at 0 when there is none.
  r.SetAX(0);
  Platform::MouseDriver(r);
  return r.AX() != 0;
}

void MouseStatus(std::uint8_t& button, int& x, int& y) {
  Platform::Registers r;
  r.SetAX(3);
  Platform::MouseDriver(r);
  x = r.CX() / Platform::PixelsPerCell;
  y = r.DX() / Platform::PixelsPerCell;
  const bool left = (r.BL & 1) != 0;
  const bool right = (r.BL & 2) != 0;
  if (left && right)
    button = BothButtons;
  else if (left)
    button = LeftOnly;
  else if (right)
    button = RightOnly;
  else
    button = NoButton;
}

void MoveMouse(int x, int y) {
  Platform::Registers r;
  r.SetAX(4);
  // Column 40 becomes the last pixel before 40 * PixelsPerCell, which MouseStatus divides down to
  // 39.
  r.SetCX(static_cast<std::uint16_t>(x * Platform::PixelsPerCell - 1));
  r.SetDX(static_cast<std::uint16_t>(y * Platform::PixelsPerCell - 1));
  Platform::MouseDriver(r);
}

}  // namespace KeyVRK
