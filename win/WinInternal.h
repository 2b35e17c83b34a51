// Shared inside WinVRK only.
#pragma once

namespace WinVRK {

// Byte arguments are used through their low byte.
inline int LowByte(int value) {
  return value & 0xFF;
}
// Offset of cell (X, Y) in video memory.
inline int CellOffset(int x, int y) {
  return (y - 1) * 160 + (x - 1) * 2;
}

void EmptySlots();
void CloseWindows();

}  // namespace WinVRK
