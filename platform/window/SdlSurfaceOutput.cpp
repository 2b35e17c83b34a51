#include "SdlSurfaceOutput.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace Platform::Window {

SdlSurfaceOutput::SdlSurfaceOutput(SDL_Window* window) : window_(window) {}

bool SdlSurfaceOutput::Ready() {
  return Sdl().SDL_GetWindowSurface(window_) != nullptr;
}

// SDL's surface can be larger than the window (a switch to full screen that no window manager
// carried out), and what lies past the window's edge is never seen.
std::optional<HostSize> SdlSurfaceOutput::Size() {
  const SDL_Surface* surface = Sdl().SDL_GetWindowSurface(window_);
  if (!surface) return {};
  HostSize size{surface->w, surface->h};
  if (std::optional<HostSize> host = HostWindowSize(window_)) {
    size.width = std::min(size.width, host->width);
    size.height = std::min(size.height, host->height);
  }
  return size;
}

SDL_Surface* SdlSurfaceOutput::Over(const Raster::Frame& picture) {
  const void* pixels = picture.pixels.data();
  if (!over_ || over_->pixels != pixels || over_->w != picture.width || over_->h != picture.height)
    over_.reset(Sdl().SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<void*>(pixels), picture.width, picture.height, 32,
        picture.width * static_cast<int>(sizeof(std::uint32_t)), SDL_PIXELFORMAT_RGB888));
  if (!over_)
    throw std::runtime_error(std::string("the window's picture: ") + Sdl().SDL_GetError());
  return over_.get();
}

void SdlSurfaceOutput::Put(const Raster::Frame& picture, const Viewport& v,
                           std::span<const SDL_Rect> rects, bool whole) {
  SDL_Surface* surface = Sdl().SDL_GetWindowSurface(window_);
  if (!surface) return;
  SDL_Surface* from = Over(picture);
  if (whole) Sdl().SDL_FillRect(surface, nullptr, 0);
  std::vector<SDL_Rect> scaled;
  for (SDL_Rect r : rects) {
    SDL_Rect to{v.x + r.x * v.scale, v.y + r.y * v.scale, r.w * v.scale, r.h * v.scale};
    Sdl().SDL_BlitScaled(from, &r, surface, &to);
    scaled.push_back(to);
  }
  if (whole)
    Sdl().SDL_UpdateWindowSurface(window_);
  else if (!scaled.empty())
    Sdl().SDL_UpdateWindowSurfaceRects(window_, scaled.data(), static_cast<int>(scaled.size()));
}

Raster::Frame SdlSurfaceOutput::ReadBack() {
  SDL_Surface* surface = Sdl().SDL_GetWindowSurface(window_);
  const SdlSurface shown(
      surface ? Sdl().SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB888, 0) : nullptr);
  if (!shown) throw std::runtime_error(std::string("the window's pixels: ") + Sdl().SDL_GetError());
  Raster::Frame out{shown->w, shown->h, {}};
  for (int y = 0; y < shown->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(shown->pixels) + y * shown->pitch);
    for (int x = 0; x < shown->w; ++x) out.pixels.push_back(row[x] & 0xFFFFFF);
  }
  return out;
}

}  // namespace Platform::Window
