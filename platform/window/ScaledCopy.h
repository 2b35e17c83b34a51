// The picture's pixels copied into a window's, each one a square of scale x scale.
#pragma once

#include <SDL.h>

#include "WindowOutput.h"

namespace Platform::Window {

// Copies the picture's rectangle from (within it) scaled to where v places it in to; what
// would fall outside to is left out. Returns the rectangle of to that was written (w or h 0
// when none was).
SDL_Rect ScaledCopy(const Raster::Frame& picture, SDL_Rect from, const Viewport& v,
                    const PixelRows& to);

}  // namespace Platform::Window
