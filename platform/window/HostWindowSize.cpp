#include "HostWindowSize.h"

#include <SDL_syswm.h>

#include "SdlApi.h"
#include "XlibApi.h"

namespace Platform::Window {

std::optional<HostSize> HostWindowSize(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!Sdl().SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  const XlibApi* x = Xlib();
  if (!x) return {};
  ::Window root = 0;
  int left = 0, top = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  if (!x->XGetGeometry(info.info.x11.display, info.info.x11.window, &root, &left, &top, &width,
                       &height, &border, &depth))
    return {};
  return HostSize{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace Platform::Window
