#include "LwsApi.h"

#include <dlfcn.h>

#include <stdexcept>

#include "platform/RunTimeLibrary.h"

namespace Platform::Browser {

namespace {

// The run-time name the headers built against belong to, then the development link.
constexpr const char* LwsLibraries[] = {"libwebsockets.so.17", "libwebsockets.so"};
// The Debian package that installs the first.
constexpr const char* LwsPackage = "libwebsockets17";

}  // namespace

LoadedLws LoadLws(std::span<const char* const> libraries) {
  LoadedLws loaded;
  const OpenedLibrary opened = OpenFirstLibrary(libraries);
  void* library = opened.handle;
  const std::string install = std::string("; on Debian: apt-get install ") + LwsPackage;
  if (!library) {
    loaded.error = "libwebsockets does not load (" + opened.error + ")" + install;
    return loaded;
  }
  const char* missing = nullptr;
#define VRK_LWS_LOOK_UP(name)                                                   \
  loaded.api.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name)); \
  if (!loaded.api.name && !missing) missing = #name;
  VRK_LWS_FUNCTIONS(VRK_LWS_LOOK_UP)
#undef VRK_LWS_LOOK_UP
  // Kept loaded for the process's lifetime when whole, as OpenSSL's global state is.
  if (missing) {
    loaded.error = std::string(opened.name) + " has no " + missing + install;
    loaded.api = {};
    dlclose(library);
  }
  return loaded;
}

const LwsApi& Lws() {
  static const LoadedLws loaded = LoadLws(LwsLibraries);
  if (!loaded.error.empty()) throw std::runtime_error(loaded.error);
  return loaded.api;
}

}  // namespace Platform::Browser
