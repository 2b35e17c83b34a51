// WinVRK: attribute painting and fills, the cursor, screen images in numbered slots, and
// stacked pop-up windows. Misuse is fatal: a numbered message on the console, a 5-second
// pause and the program's end with status 1.
#pragma once

#include <cstdint>

#include <vrk/platform/ScreenGeometry.h>

namespace WinVRK {

constexpr int Max_Screens = 10;
constexpr int Max_Windows = 10;
// The screen's cells, then the cursor's column, row, top and bottom.
constexpr int ScreenImageBytes = Platform::VideoBytes + 4;

// Open windows, 0 to Max_Windows; the top one is the newest.
extern int WindowCount;

// The unit's initialisation: every slot empty, no window open.
void Init();

void ColorArea(int x1, int y1, int x2, int y2, int f, int b);
void FillArea(int x1, int y1, int x2, int y2, int f, int b, char ch);

void ReadCursor(std::uint8_t& x, std::uint8_t& y, std::uint8_t& top, std::uint8_t& bottom);
void PlaceCursor(int x, int y);
void SetCursorSize(std::uint8_t top, std::uint8_t bottom);
void BigCursor();
void NormalCursor();
void HideCursor();

void SaveScreen(int page);
void RestoreScreen(int page);
void PartRestoreScreen(int page, int x1, int y1, int x2, int y2, int x, int y);
// Way 0 rises from the bottom, 1 comes down from the top, 2 slides in from the right, 3 from
// the left; any other Way only sets the cursor.
void SlideRestoreScreen(int page, int way);
void DisposeScreen(int page);
bool ScreenSaved(int page);

// The snow-safe primitives. Video addresses are byte offsets into video memory; memory holds
// cells as video memory does, character then attribute. Cells outside the screen are skipped.
void WriteAttrRun(int x, int y, std::uint8_t a, int count);
void MoveFromScreen(int videoOffset, std::uint8_t* dest, int count);
void MoveToScreen(const std::uint8_t* source, int videoOffset, int count);

// The caller's buffer holds (X2-X1+1) * (Y2-Y1+1) * 2 bytes.
void SaveArea(int x1, int y1, int x2, int y2, std::uint8_t* buffer);
void RestoreArea(int x1, int y1, int x2, int y2, const std::uint8_t* buffer);
void MakeWindow(int x1, int y1, int x2, int y2, int f, int b, int boxType);
void RemoveWindow();

// Writes "Fatal Error (WinVRK No. " and the error's text, waits 5 s and ends the program.
[[noreturn]] void FatalError(int number);

}  // namespace WinVRK
