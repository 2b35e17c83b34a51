/*
 * Looks at an SDL window from outside SDL, over a separate Xlib connection. WindowOf gives the
 * window's X id, which Pixels reads back and DrawOverAndExpose paints over; both need a connection
 * that opened, so Ok comes first.
 */
#include "XClient.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace VrkTest {

XClient::XClient(const std::string& display) : display_(XOpenDisplay(display.c_str())) {}

XClient::~XClient() {
  if (display_) XCloseDisplay(display_);
}

unsigned long XClient::WindowOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL compares this version with its own and fails the query if it is not filled in.
  SDL_VERSION(&info.version);
  return SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11
             ? info.info.x11.window
             : 0;
}

std::optional<Platform::Raster::Frame> XClient::Pixels(unsigned long window) {
  XWindowAttributes a{};
  if (!XGetWindowAttributes(display_, window, &a)) return std::nullopt;
  XImage* image = XGetImage(display_, window, 0, 0, static_cast<unsigned>(a.width),
                            static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
  if (!image) return std::nullopt;
  Platform::Raster::Frame out{a.width, a.height, {}};
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      out.pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
  XDestroyImage(image);
  return out;
}

void XClient::DrawOverAndExpose(unsigned long window, int x, int y, int width, int height) {
  GC gc = XCreateGC(display_, window, 0, nullptr);
  XSetForeground(display_, gc, 0xFFFFFF);
  XFillRectangle(display_, window, gc, x, y, static_cast<unsigned>(width),
                 static_cast<unsigned>(height));
  XFreeGC(display_, gc);
  // The last argument, True, asks for the Expose event. XSync then waits until the server has
  // handled the requests, so the damage is done on return.
  XClearArea(display_, window, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height),
             True);
  XSync(display_, False);
}

}  // namespace VrkTest
