// Where the window's picture goes on the display: SDL's window surface, or an image of the
// window's own that the X server reads from shared memory.
#pragma once

#include <SDL.h>

#include <optional>
#include <span>

#include "HostWindowSize.h"
#include "platform/raster/Raster.h"

namespace Platform::Window {

// Where the screen's picture lies in the window: scaled by a whole number, centred, black
// around it.
struct Viewport {
  int x = 0, y = 0, scale = 1;
};

class WindowOutput {
 public:
  virtual ~WindowOutput() = default;

  // Whether a picture can be put now: a window being resized can have none for a moment.
  virtual bool Ready() = 0;
  // The window's size as it really is, taken anew before the whole window is drawn; empty
  // when this output can no longer draw at that size (the window then takes another).
  virtual std::optional<HostSize> Size() = 0;
  // Scales the picture's rectangles (its own pixels) into the window where v places them and
  // puts them on the display; whole: the whole window, black around the picture.
  virtual void Put(const Raster::Frame& picture, const Viewport& v, std::span<const SDL_Rect> rects,
                   bool whole) = 0;
  // The window's pixels as 0xRRGGBB, as the pictures put left them; throws std::runtime_error
  // when they cannot be had.
  virtual Raster::Frame ReadBack() = 0;
};

}  // namespace Platform::Window
