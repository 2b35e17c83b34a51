#include "SdlApi.h"

#include <dlfcn.h>

#include <string>

#include "platform/RunTimeLibrary.h"

namespace Platform::Window {

namespace {

// The library's run-time name on every Linux distribution, then the development link.
constexpr const char* SdlLibraries[] = {"libSDL2-2.0.so.0", "libSDL2.so"};
// The Debian package that installs the first.
constexpr const char* SdlPackage = "libsdl2-2.0-0";

// The functions, or why they are not there.
struct Loaded {
  SdlApi api;
  std::string error;
};

Loaded Load() {
  Loaded loaded;
  const OpenedLibrary opened = OpenFirstLibrary(SdlLibraries);
  void* library = opened.handle;
  if (!library) {
    loaded.error = "the SDL2 library does not load (" + opened.error +
                   "); on Debian: apt-get install " + SdlPackage;
    return loaded;
  }
  // Kept loaded for the process's lifetime: SDL's threads and handlers may outlive a window.
#define VRK_SDL_LOOK_UP(name)                                                   \
  loaded.api.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name)); \
  if (!loaded.api.name && loaded.error.empty()) loaded.error = "SDL2 has no " #name;
  VRK_SDL_FUNCTIONS(VRK_SDL_LOOK_UP)
#undef VRK_SDL_LOOK_UP
  // Before any part of SDL starts (audio starts its events too): SIGINT and SIGTERM end the
  // program by themselves, as on the terminal, instead of closing the window.
  if (loaded.error.empty()) loaded.api.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return loaded;
}

}  // namespace

const SdlApi& Sdl() {
  static const Loaded loaded = Load();
  if (!loaded.error.empty()) throw NoDisplay(loaded.error);
  return loaded.api;
}

}  // namespace Platform::Window
