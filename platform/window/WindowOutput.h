// Where the window's picture goes on the display: SDL's window surface, or an image of the
// window's own that the X server reads from shared memory.
#pragma once

#include <SDL.h>

#include <cstdint>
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

// 32-bit pixels of width x height, pitch pixels from one row to the next.
struct PixelRows {
  std::uint32_t* pixels = nullptr;
  int width = 0, height = 0, pitch = 0;
};

class WindowOutput {
 public:
  virtual ~WindowOutput() = default;

  // Whether a picture can be put now: a window being resized can have none for a moment.
  virtual bool Ready() = 0;
  // The window's size as it really is, taken anew before the whole window is drawn; empty
  // when this output can no longer draw at that size (the window then takes another).
  virtual std::optional<HostSize> Size() = 0;
  // Where the picture's cells can be drawn in place for the next Put, the screen's top left
  // at pixels: in an image of the window's own at scale 1 that holds the whole picture at v.
  // Empty otherwise: they are drawn into the picture, which Put scales from. whole: the whole
  // window is drawn next, black around the picture.
  virtual std::optional<PixelRows> InPlace(const Viewport&, int /*width*/, int /*height*/,
                                           bool /*whole*/) {
    return std::nullopt;
  }
  // Scales the picture's rectangles (its own pixels) into the window where v places them and
  // puts them on the display (where InPlace gave the pixels, only puts them); whole: the
  // whole window, black around the picture.
  virtual void Put(const Raster::Frame& picture, const Viewport& v, std::span<const SDL_Rect> rects,
                   bool whole) = 0;
  // The window's pixels as 0xRRGGBB, as the pictures put left them; throws std::runtime_error
  // when they cannot be had.
  virtual Raster::Frame ReadBack() = 0;
};

}  // namespace Platform::Window
