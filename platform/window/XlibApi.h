// Xlib and its shared-memory extension as the window calls them, found where SDL's X11 driver
// loaded them. Included by the files that speak to the X server alone: Xlib's headers bring
// names (Window, Status, None) that would clash with the rest of the back end's.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

namespace Platform::Window {

#define VRK_XLIB_FUNCTIONS(X) \
  X(XCloseDisplay)            \
  X(XConnectionNumber)        \
  X(XCreateGC)                \
  X(XDisplayString)           \
  X(XEventsQueued)            \
  X(XFlush)                   \
  X(XFreeGC)                  \
  X(XGetGeometry)             \
  X(XGetWindowAttributes)     \
  X(XIfEvent)                 \
  X(XNextEvent)               \
  X(XOpenDisplay)             \
  X(XPending)                 \
  X(XSetErrorHandler)         \
  X(XSync)

#define VRK_XEXT_FUNCTIONS(X) \
  X(XShmAttach)               \
  X(XShmCreateImage)          \
  X(XShmDetach)               \
  X(XShmGetEventBase)         \
  X(XShmPutImage)             \
  X(XShmQueryExtension)

struct XlibApi {
#define VRK_XLIB_POINTER(name) decltype(&::name) name = nullptr;
  VRK_XLIB_FUNCTIONS(VRK_XLIB_POINTER)
  VRK_XEXT_FUNCTIONS(VRK_XLIB_POINTER)
#undef VRK_XLIB_POINTER
  bool shm = false;  // libXext's functions are all there
};

// The functions, or null where libX11 cannot be had. Looked for only once a window on an X
// server is open, so SDL has already loaded libX11 (and, where it uses shared memory, libXext):
// a program on the terminal never loads them.
const XlibApi* Xlib();

}  // namespace Platform::Window
