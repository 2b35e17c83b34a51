#include "XlibApi.h"

#include <dlfcn.h>

namespace Platform::Window {

namespace {

// The library SDL loaded, else the same one loaded here; kept for the process's lifetime, as
// SDL keeps its own.
void* Library(const char* name) {
  if (void* library = dlopen(name, RTLD_NOW | RTLD_NOLOAD)) return library;
  return dlopen(name, RTLD_NOW | RTLD_LOCAL);
}

// Whether libX11's functions are all there; api.shm says the same of libXext's.
bool Load(XlibApi& api) {
  void* xlib = Library("libX11.so.6");
  if (!xlib) return false;
  void* xext = Library("libXext.so.6");
  bool x11 = true, xshm = xext != nullptr;
#define VRK_XLIB_LOOK_UP(library, complete, name)                        \
  api.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name)); \
  complete = complete && api.name;
#define VRK_XLIB_LOOK_UP_X11(name) VRK_XLIB_LOOK_UP(xlib, x11, name)
#define VRK_XLIB_LOOK_UP_XEXT(name)    \
  if (xext) {                          \
    VRK_XLIB_LOOK_UP(xext, xshm, name) \
  }
  VRK_XLIB_FUNCTIONS(VRK_XLIB_LOOK_UP_X11)
  VRK_XEXT_FUNCTIONS(VRK_XLIB_LOOK_UP_XEXT)
#undef VRK_XLIB_LOOK_UP_XEXT
#undef VRK_XLIB_LOOK_UP_X11
#undef VRK_XLIB_LOOK_UP
  api.shm = xshm;
  return x11;
}

}  // namespace

const XlibApi* Xlib() {
  static XlibApi api;
  static const bool loaded = Load(api);
  return loaded ? &api : nullptr;
}

}  // namespace Platform::Window
