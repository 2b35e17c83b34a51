// A test's own connection to an X server, to see what the server really holds for a window
// and to draw over it as another program would.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "platform/raster/Raster.h"

struct _XDisplay;

namespace VrkTest {

class XClient {
 public:
  explicit XClient(const std::string& display);  // Ok() false when it does not connect
  ~XClient();
  XClient(const XClient&) = delete;
  XClient& operator=(const XClient&) = delete;
  bool Ok() const { return display_ != nullptr; }

  // SDL's window's own on the server; 0 when it has none there.
  static unsigned long WindowOf(SDL_Window* window);

  // The window's pixels as 0xRRGGBB; empty when they cannot be read.
  std::optional<Platform::Raster::Frame> Pixels(unsigned long window);
  // Fills a rectangle of the window with white, then has the server ask for it to be drawn
  // again (an exposure).
  void DrawOverAndExpose(unsigned long window, int x, int y, int width, int height);

 private:
  _XDisplay* display_;
};

}  // namespace VrkTest
