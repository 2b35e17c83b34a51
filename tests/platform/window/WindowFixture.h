// A machine on the window back end, drawn off the screen by SDL's offscreen driver, and the
// rasteriser's picture of its video memory to hold the window to.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include <vrk/platform/Machine.h>

#include "platform/raster/Raster.h"
#include "platform/window/WindowBackend.h"

namespace VrkTest {

class WindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void TearDown() override { window.reset(); }
  void PowerOn(const Platform::MachineConfig& config = {});

  // The rasteriser's picture of the machine's video memory and cursor at frame.
  Platform::Raster::Frame Expected(long long frame) const;
  // Shows frame in the window and reads it back: the cells (0 to 1999) whose pixels differ
  // from the rasteriser's picture, or -1 when a pixel outside the picture is not black.
  std::set<int> DifferingCells(long long frame);
  // The screen's picture as the window shows it at frame, taken back to one pixel a pixel.
  Platform::Raster::Frame Shown(long long frame);

  std::unique_ptr<Platform::Window::WindowBackend> window;
  Platform::Input input;  // where the window's events go
  Platform::Raster::Display display{};
};

// Fills video memory with every code in many attributes.
void FillWithEveryCode();

}  // namespace VrkTest
