// The size the host's window system really gives a window. SDL's own idea can differ: without
// a window manager a switch to full screen leaves the window as it was, yet SDL takes the
// desktop's size for it and hands out a surface of that size.
#pragma once

#include <SDL.h>

#include <optional>

namespace Platform::Window {

struct HostSize {
  int width = 0, height = 0;
};

// The window's size on an X server; empty where the window system is another or does not say.
std::optional<HostSize> HostWindowSize(SDL_Window* window);

}  // namespace Platform::Window
