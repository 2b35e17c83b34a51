#include "XEventWait.h"

#include <SDL_syswm.h>
#include <poll.h>

#include "SdlApi.h"
#include "XlibApi.h"

namespace Platform::Window {

XEventWait::XEventWait(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (Sdl().SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 && Xlib())
    display_ = info.info.x11.display;
}

// What SDL still has to send goes first, and what Xlib has already read but SDL not yet
// taken is not waited for.
bool XEventWait::Wait(int timeoutMs) const {
  const XlibApi& x = *Xlib();
  x.XFlush(display_);
  if (x.XEventsQueued(display_, QueuedAfterReading) > 0) return true;
  pollfd connection{x.XConnectionNumber(display_), POLLIN, 0};
  return poll(&connection, 1, timeoutMs < 0 ? -1 : timeoutMs) != 0;
}

}  // namespace Platform::Window
