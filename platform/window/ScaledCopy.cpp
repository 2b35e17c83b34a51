#include "ScaledCopy.h"

#include <algorithm>
#include <cstring>

namespace Platform::Window {

namespace {

// Pixels from the picture's row: n of them, the first being the phase-th copy of src[0].
void Widen(const std::uint32_t* src, int scale, int phase, int n, std::uint32_t* out) {
  if (scale == 1) {
    std::memcpy(out, src, static_cast<std::size_t>(n) * sizeof *out);
    return;
  }
  for (int i = 0; i < n; ++src) {
    const std::uint32_t pixel = *src;
    for (int k = phase; k < scale && i < n; ++k) out[i++] = pixel;
    phase = 0;
  }
}

}  // namespace

SDL_Rect ScaledCopy(const Raster::Frame& picture, SDL_Rect from, const Viewport& v,
                    const PixelRows& to) {
  // The rectangle kept within the picture, then its place in to, cut to to's edges.
  const int fx = std::max(from.x, 0), fy = std::max(from.y, 0);
  const int fr = std::min(from.x + from.w, picture.width);
  const int fb = std::min(from.y + from.h, picture.height);
  const int s = v.scale;
  const int x0 = v.x + fx * s, y0 = v.y + fy * s;
  const int left = std::max(x0, 0), top = std::max(y0, 0);
  const int right = std::min(v.x + fr * s, to.width), bottom = std::min(v.y + fb * s, to.height);
  if (fr <= fx || fb <= fy || right <= left || bottom <= top) return {left, top, 0, 0};
  const int n = right - left;
  const std::size_t bytes = static_cast<std::size_t>(n) * sizeof(std::uint32_t);
  for (int y = top; y < bottom; ++y) {
    std::uint32_t* row = to.pixels + static_cast<std::ptrdiff_t>(y) * to.pitch + left;
    // A row that repeats the one above it is copied from there.
    if (y > top && (y - y0) % s != 0) {
      std::memcpy(row, row - to.pitch, bytes);
      continue;
    }
    const int sy = fy + (y - y0) / s;
    const std::uint32_t* src = picture.pixels.data() +
                               static_cast<std::ptrdiff_t>(sy) * picture.width + fx +
                               (left - x0) / s;
    Widen(src, s, (left - x0) % s, n, row);
  }
  return {left, top, n, bottom - top};
}

}  // namespace Platform::Window
