// Pop-up windows: a stack of filled boxes, each remembering what lay under it and the cursor.
#include <array>
#include <optional>
#include <utility>

#include <vrk/FastVRK.h>
#include <vrk/WinVRK.h>
#include <vrk/platform/Heap.h>

#include "WinInternal.h"

namespace WinVRK {

int WindowCount = 0;

namespace {

constexpr int ErrorTooManyWindows = 4;
constexpr int ErrorNoWindowMemory = 5;

// What the record of a window costs on a DOS heap: buffer pointer, corners and cursor.
constexpr std::size_t WindowRecBytes = 12;

struct WindowRec {
  Platform::HeapCharge record;
  Platform::HeapBuffer buffer;  // the cells under the window, row after row
  int x1, y1, x2, y2;
  std::uint8_t column, row, top, bottom;
};

std::array<std::optional<WindowRec>, Max_Windows> windowStack;  // position k at index k-1

}  // namespace

void CloseWindows() {
  for (auto& window : windowStack) window.reset();
  WindowCount = 0;
}

void MakeWindow(int x1, int y1, int x2, int y2, int f, int b, int boxType) {
  if (WindowCount >= Max_Windows) FatalError(ErrorTooManyWindows);
  // Corners in either order: the box drawn is the rectangle saved.
  x1 = LowByte(x1), y1 = LowByte(y1), x2 = LowByte(x2), y2 = LowByte(y2);
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  auto record = Platform::HeapCharge::Take(WindowRecBytes);
  if (!record) FatalError(ErrorNoWindowMemory);
  const auto bytes = static_cast<std::size_t>((x2 - x1 + 1) * (y2 - y1 + 1) * Platform::CellBytes);
  auto buffer = Platform::HeapBuffer::Take(bytes);
  if (!buffer) FatalError(ErrorNoWindowMemory);

  WindowRec window{std::move(*record), std::move(*buffer), x1, y1, x2, y2, 0, 0, 0, 0};
  SaveArea(x1, y1, x2, y2, window.buffer.data());
  ReadCursor(window.column, window.row, window.top, window.bottom);
  windowStack[WindowCount++] = std::move(window);
  FastVRK::FBox(x1, y1, x2, y2, f, b, boxType);
}

void RemoveWindow() {
  if (WindowCount == 0) return;
  auto& window = windowStack[WindowCount - 1];
  RestoreArea(window->x1, window->y1, window->x2, window->y2, window->buffer.data());
  PlaceCursor(window->column, window->row);
  SetCursorSize(window->top, window->bottom);
  window.reset();
  --WindowCount;
}

}  // namespace WinVRK
