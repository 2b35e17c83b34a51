// SDL2 as the window back end calls it, loaded the first time a window is opened. A program
// that links the window but runs on the terminal then never loads SDL and the libraries it
// brings (X11, Wayland, PulseAudio, D-Bus: about fifty), which would triple its start-up.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <utility>

// SDL_syswm.h would bring the window systems' own headers, with their macros, to every user of
// this one: its one function is declared here as SDL declares it.
struct SDL_SysWMinfo;
extern "C" SDL_bool SDL_GetWindowWMInfo(SDL_Window* window, SDL_SysWMinfo* info);

namespace Platform::Window {

// The window cannot be opened: no display, or no SDL2 to draw on one.
struct NoDisplay : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Every SDL function the back end calls. SDL_BlitScaled is SDL's macro for SDL_UpperBlitScaled.
#define VRK_SDL_FUNCTIONS(X)            \
  X(SDL_CloseAudioDevice)               \
  X(SDL_ConvertSurfaceFormat)           \
  X(SDL_CreateRGBSurfaceWithFormatFrom) \
  X(SDL_CreateWindow)                   \
  X(SDL_DestroyWindow)                  \
  X(SDL_FillRect)                       \
  X(SDL_FreeSurface)                    \
  X(SDL_GetDisplayUsableBounds)         \
  X(SDL_GetError)                       \
  X(SDL_GetKeyboardFocus)               \
  X(SDL_GetKeyboardState)               \
  X(SDL_GetPerformanceCounter)          \
  X(SDL_GetPerformanceFrequency)        \
  X(SDL_GetWindowFlags)                 \
  X(SDL_GetWindowSurface)               \
  X(SDL_GetWindowWMInfo)                \
  X(SDL_HideWindow)                     \
  X(SDL_InitSubSystem)                  \
  X(SDL_OpenAudioDevice)                \
  X(SDL_PauseAudioDevice)               \
  X(SDL_PollEvent)                      \
  X(SDL_QuitSubSystem)                  \
  X(SDL_SetHint)                        \
  X(SDL_SetRelativeMouseMode)           \
  X(SDL_SetWindowFullscreen)            \
  X(SDL_SetWindowSize)                  \
  X(SDL_StartTextInput)                 \
  X(SDL_UpdateWindowSurface)            \
  X(SDL_UpdateWindowSurfaceRects)       \
  X(SDL_UpperBlitScaled)                \
  X(SDL_WaitEventTimeout)

struct SdlApi {
#define VRK_SDL_POINTER(name) decltype(&::name) name = nullptr;
  VRK_SDL_FUNCTIONS(VRK_SDL_POINTER)
#undef VRK_SDL_POINTER
};

// The functions, SDL2 loaded on the first call. Throws NoDisplay when it cannot be loaded.
const SdlApi& Sdl();

// SDL's objects, each given back by the call that frees it.
struct SdlWindowFree {
  void operator()(SDL_Window* window) const { Sdl().SDL_DestroyWindow(window); }
};
struct SdlSurfaceFree {
  void operator()(SDL_Surface* surface) const { Sdl().SDL_FreeSurface(surface); }
};
using SdlWindow = std::unique_ptr<SDL_Window, SdlWindowFree>;
using SdlSurface = std::unique_ptr<SDL_Surface, SdlSurfaceFree>;

// One of SDL's subsystems, started for the object's life; Started() says whether it started.
class SdlSubsystem {
 public:
  SdlSubsystem() = default;
  explicit SdlSubsystem(Uint32 flags) : flags_(Sdl().SDL_InitSubSystem(flags) == 0 ? flags : 0) {}
  SdlSubsystem(SdlSubsystem&& other) noexcept : flags_(std::exchange(other.flags_, 0)) {}
  SdlSubsystem& operator=(SdlSubsystem&& other) noexcept {
    std::swap(flags_, other.flags_);
    return *this;
  }
  ~SdlSubsystem() {
    if (flags_ != 0) Sdl().SDL_QuitSubSystem(flags_);
  }
  bool Started() const { return flags_ != 0; }

 private:
  Uint32 flags_ = 0;
};

}  // namespace Platform::Window
