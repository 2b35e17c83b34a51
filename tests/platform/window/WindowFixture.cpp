/*
 * Compares what the window back end really shows with a picture rasterised straight from the
 * machine's display state. PowerOn must come first, since it creates the window and fetches the
 * display that the other methods read. DifferingCells and Shown then show a frame, read the pixels
 * back and use the window's placement to undo its offset and scale.
 */
#include "WindowFixture.h"

#include <stdlib.h>

#include <vrk/platform/Video.h>

// Under the sanitizers: the system libraries' own leaks are not reported.
extern "C" const char* __lsan_default_options() {
  return "suppressions=" VRK_SYSTEM_LEAKS;
}

namespace VrkTest {

using Platform::Raster::Frame;

void WindowTest::SetUpTestSuite() {
  // Set before any window is made, because SDL reads the driver names when it initialises.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

void WindowTest::PowerOn(const Platform::MachineConfig& config) {
  // Destroys the old window first; the assignment alone would build the new one while the old
  // still lived.
  window.reset();
  window = std::make_unique<Platform::Window::WindowBackend>(config);
  Platform::PowerOn(config, *window);
  display = Platform::Raster::MachineDisplay();
}

Frame WindowTest::Expected(long long frame) const {
  Platform::Raster::Looks looks;
  Platform::Raster::MachineLooks(display, Platform::Raster::PhaseAt(frame), looks);
  return Platform::Raster::DrawScreen(display,
                                      Platform::Raster::LoadConsoleFont(display.cellHeight), looks);
}

std::set<int> WindowTest::DifferingCells(long long frame) {
  window->ShowFrame(frame);
  const Frame expected = Expected(frame);
  const Frame shown = window->ReadBack();
  const Platform::Window::Viewport v = window->Placement();
  std::set<int> cells;
  for (int y = 0; y < shown.height; ++y)
    for (int x = 0; x < shown.width; ++x) {
      // Division rounds towards zero, so with v.x 10 and scale 2, x 9 also gives px 0; inside
      // therefore tests x and y themselves.
      const int px = (x - v.x) / v.scale, py = (y - v.y) / v.scale;
      const bool inside = x >= v.x && y >= v.y && px < expected.width && py < expected.height;
      if (!inside) {
        if (shown.At(x, y) != 0) cells.insert(-1);
      } else if (shown.At(x, y) != expected.At(px, py)) {
        // With 80 columns and cells 9 by 16 pixels, px 30, py 20 gives 1 * 80 + 3 = 83.
        cells.insert(py / display.CellPixelHeight() * Platform::ScreenColumns +
                     px / display.cellWidth);
      }
    }
  return cells;
}

Frame WindowTest::Shown(long long frame) {
  window->ShowFrame(frame);
  const Frame shown = window->ReadBack();
  const Platform::Window::Viewport v = window->Placement();
  Frame picture{display.Width(), display.Height(), {}};
  // Takes the top left pixel of each scaled block, row by row as Frame stores them.
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      picture.pixels.push_back(shown.At(v.x + x * v.scale, v.y + y * v.scale));
  return picture;
}

void FillWithEveryCode() {
  auto video = Platform::VideoMemory();
  for (int cell = 0; cell < Platform::ScreenCells; ++cell) {
    video[cell * 2] = static_cast<std::uint8_t>(cell);
    // Cell 300 gets code 44 and attribute 1 * 37 + 6 = 43; sums above 255 wrap in the cast.
    video[cell * 2 + 1] = static_cast<std::uint8_t>(cell / 256 * 37 + cell % 7);
  }
}

}  // namespace VrkTest
