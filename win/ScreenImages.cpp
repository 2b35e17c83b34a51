// Screen images: whole-screen copies with the cursor, in numbered slots on the heap.
#include <algorithm>
#include <array>
#include <optional>

#include <vrk/WinVRK.h>
#include <vrk/platform/Console.h>
#include <vrk/platform/Heap.h>
#include <vrk/platform/Video.h>
#include <vrk/platform/VideoCells.h>

#include "WinInternal.h"

namespace WinVRK {

namespace {

constexpr int ErrorTooManyScreens = 1;
constexpr int ErrorCannotRestore = 2;
constexpr int ErrorCannotDispose = 3;
constexpr int ErrorNoImageMemory = 6;

// Cursor fields after the 2000 cells.
constexpr int CursorColumn = Platform::VideoBytes;
constexpr int CursorRow = CursorColumn + 1;
constexpr int CursorTop = CursorColumn + 2;
constexpr int CursorBottom = CursorColumn + 3;

constexpr int SlidePauseMs = 50;

std::array<std::optional<Platform::HeapBuffer>, Max_Screens + 1> slots;  // 1 to Max_Screens

bool ValidPage(int page) {
  return page >= 1 && page <= Max_Screens;
}

// The image in a slot, or the fatal error when there is none.
const std::uint8_t* SavedImage(int page, int error) {
  if (!ValidPage(page) || !slots[page]) FatalError(error);
  return slots[page]->data();
}

void RestoreCursor(const std::uint8_t* image) {
  PlaceCursor(image[CursorColumn], image[CursorRow]);
  SetCursorSize(image[CursorTop], image[CursorBottom]);
}

// W cells of the image from cell (X1, row) to the screen at (X, Y); only cells that lie in
// both the image and the screen are copied (the image has the screen's layout).
void CopyImageRun(const std::uint8_t* image, int x1, int row, int w, int x, int y) {
  const Platform::ScreenRun from = Platform::RunOnScreen(x1, row, w);
  const Platform::ScreenRun to = Platform::RunOnScreen(x, y, w);
  const int first = std::max(from.skip(), to.skip());
  const int last = std::min(from.skip() + from.count(), to.skip() + to.count());
  if (last <= first) return;
  MoveToScreen(image + from.offset() + (first - from.skip()) * Platform::CellBytes,
               to.offset() + (first - to.skip()) * Platform::CellBytes, last - first);
}

void ShowPart(const std::uint8_t* image, int x1, int y1, int x2, int y2, int x, int y) {
  if (x1 > x2) return;
  for (int row = y1; row <= y2; ++row) CopyImageRun(image, x1, row, x2 - x1 + 1, x, y + row - y1);
}

}  // namespace

void EmptySlots() {
  for (auto& slot : slots) slot.reset();
}

void SaveScreen(int page) {
  if (!ValidPage(page)) FatalError(ErrorTooManyScreens);
  // Saving over an image replaces it; the old one goes back to the heap first. Its memory
  // serves the new one, which has its size and is written over whole.
  std::optional<Platform::HeapBuffer>& image = slots[page];
  if (!image || !image->Renew()) {
    image.reset();
    image = Platform::HeapBuffer::Take(ScreenImageBytes);
    if (!image) FatalError(ErrorNoImageMemory);
  }
  std::uint8_t* data = image->data();
  MoveFromScreen(0, data, Platform::ScreenCells);
  ReadCursor(data[CursorColumn], data[CursorRow], data[CursorTop], data[CursorBottom]);
}

void RestoreScreen(int page) {
  const std::uint8_t* image = SavedImage(page, ErrorCannotRestore);
  MoveToScreen(image, 0, Platform::ScreenCells);
  RestoreCursor(image);
}

// An empty rectangle (X1 > X2 or Y1 > Y2) puts nothing back.
void PartRestoreScreen(int page, int x1, int y1, int x2, int y2, int x, int y) {
  const std::uint8_t* image = SavedImage(page, ErrorCannotRestore);
  ShowPart(image, LowByte(x1), LowByte(y1), LowByte(x2), LowByte(y2), LowByte(x), LowByte(y));
}

void SlideRestoreScreen(int page, int way) {
  const std::uint8_t* image = SavedImage(page, ErrorCannotRestore);
  const int rows = Platform::ScreenRows, columns = Platform::ScreenColumns;
  switch (way) {
    case 0:  // rises from the bottom edge
      for (int i = rows; i >= 1; --i) {
        ShowPart(image, 1, 1, columns, rows + 1 - i, 1, i);
        Platform::Delay(SlidePauseMs);
      }
      break;
    case 1:  // comes down from the top edge
      for (int i = 1; i <= rows; ++i) {
        ShowPart(image, 1, rows + 1 - i, columns, rows, 1, 1);
        Platform::Delay(SlidePauseMs);
      }
      break;
    case 2:  // slides in from the right edge
      for (int i = 1; i <= columns; ++i) {
        ShowPart(image, 1, 1, i, rows, columns + 1 - i, 1);
        Platform::WaitVerticalRetrace();  // no pause, but each step is a frame of its own
      }
      break;
    case 3:  // slides in from the left edge
      for (int i = columns; i >= 1; --i) {
        ShowPart(image, i, 1, columns, rows, 1, 1);
        Platform::WaitVerticalRetrace();
      }
      break;
    default:
      break;
  }
  RestoreCursor(image);
}

void DisposeScreen(int page) {
  if (!ValidPage(page) || !slots[page]) FatalError(ErrorCannotDispose);
  slots[page].reset();
}

bool ScreenSaved(int page) {
  return ValidPage(page) && slots[page].has_value();
}

}  // namespace WinVRK
