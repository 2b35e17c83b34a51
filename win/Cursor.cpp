// The hardware cursor through the video BIOS, on the active display page.
#include <vrk/FastVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/Video.h>

#include "WinInternal.h"

namespace WinVRK {

namespace {

// BIOS function 0Fh returns the active page in BH, the register where the cursor calls below
// expect it.
std::uint8_t ActivePage() {
  Platform::Registers r;
  r.AH = 0x0F;
  Platform::VideoBios(r);
  return r.BH;
}

}  // namespace

void ReadCursor(std::uint8_t& x, std::uint8_t& y, std::uint8_t& top, std::uint8_t& bottom) {
  Platform::Registers r;
  r.BH = ActivePage();
  r.AH = 0x03;
  Platform::VideoBios(r);
  // The BIOS counts columns and rows from 0 and this unit from 1, so DL 0 reads as column 1;
  // PlaceCursor subtracts the 1 again.
  x = static_cast<std::uint8_t>(r.DL + 1);
  y = static_cast<std::uint8_t>(r.DH + 1);
  top = r.CH & 0x0F;
  bottom = r.CL & 0x0F;
}

void PlaceCursor(int x, int y) {
  Platform::Registers r;
  r.BH = ActivePage();
  r.AH = 0x02;
  r.DH = static_cast<std::uint8_t>(LowByte(y) - 1);
  r.DL = static_cast<std::uint8_t>(LowByte(x) - 1);
  Platform::VideoBios(r);
}

void SetCursorSize(std::uint8_t top, std::uint8_t bottom) {
  Platform::Registers r;
  r.AH = 0x01;
  r.CH = top;
  r.CL = bottom;
  Platform::VideoBios(r);
}

void BigCursor() {
  if (FastVRK::IsMonochrome())
    SetCursorSize(9, 14);
  else
    SetCursorSize(5, 7);
}

void NormalCursor() {
  if (FastVRK::IsMonochrome())
    SetCursorSize(13, 14);
  else
    SetCursorSize(6, 7);
}

void HideCursor() {
  SetCursorSize(14, 0);
}

}  // namespace WinVRK
