#include "HostWindowSize.h"

#include <SDL_syswm.h>
#include <dlfcn.h>

#include "SdlApi.h"

namespace Platform::Window {

namespace {

// Xlib is already loaded with SDL: looked up there, never loaded anew.
decltype(&XGetGeometry) XGeometry() {
  static const auto function = []() -> decltype(&XGetGeometry) {
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    return xlib ? reinterpret_cast<decltype(&XGetGeometry)>(dlsym(xlib, "XGetGeometry")) : nullptr;
  }();
  return function;
}

}  // namespace

std::optional<HostSize> HostWindowSize(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!Sdl().SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  const auto geometry = XGeometry();
  if (!geometry) return {};
  ::Window root = 0;
  int x = 0, y = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  if (!geometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &width, &height,
                &border, &depth))
    return {};
  return HostSize{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace Platform::Window
