// The window's picture through SDL's window surface: scaled by SDL, put by SDL's update (on
// X11 a put and a round trip to the server at every frame). Every window system SDL drives
// has it.
#pragma once

#include "SdlApi.h"
#include "WindowOutput.h"

namespace Platform::Window {

class SdlSurfaceOutput final : public WindowOutput {
 public:
  explicit SdlSurfaceOutput(SDL_Window* window);

  bool Ready() override;
  std::optional<HostSize> Size() override;
  void Put(const Raster::Frame& picture, const Viewport& v, std::span<const SDL_Rect> rects,
           bool whole) override;
  Raster::Frame ReadBack() override;

 private:
  // SDL's surface over the picture's pixels, made anew when they move or change size.
  SDL_Surface* Over(const Raster::Frame& picture);

  SDL_Window* window_;
  SdlSurface over_;
};

}  // namespace Platform::Window
