// The text screen's geometry: 80 columns by 25 rows, two bytes a cell, and the mouse driver's
// 8 pixels to a cell. Positions are the PC's, column then row, both from 1.
#pragma once

#include <cstdint>

namespace Platform {

constexpr int ScreenColumns = 80;
constexpr int ScreenRows = 25;
constexpr int ScreenCells = ScreenColumns * ScreenRows;
constexpr int CellBytes = 2;  // character then attribute
constexpr int RowBytes = ScreenColumns * CellBytes;
constexpr int VideoBytes = ScreenCells * CellBytes;
constexpr int PixelsPerCell = 8;  // mouse-driver pixels to a text cell, both ways

// Where cell (x, y) starts in video memory.
constexpr int CellOffset(int x, int y) { return (y - 1) * RowBytes + (x - 1) * CellBytes; }

// A coordinate the interface takes "through its low byte": only bits 0 to 7 count.
constexpr int LowByte(int value) { return value & 0xFF; }

}  // namespace Platform
