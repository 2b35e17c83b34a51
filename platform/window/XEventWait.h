// Waiting for what the X server sends SDL, outside SDL's own wait. That wait posts itself a
// wake-up through the server for every event it takes while waiting, which comes back after
// the program has gone to sleep again and wakes it once more: a key cost three context
// switches instead of its press and release.
#pragma once

#include <SDL.h>

// Xlib's Display, declared by the name Xlib gives it so that its header's macros stay out of
// the window's other files.
struct _XDisplay;  // NOLINT(bugprone-reserved-identifier)

namespace Platform::Window {

class XEventWait {
 public:
  XEventWait() = default;  // not usable
  // On SDL's connection to the X server the window is on; Usable() is false on another
  // window system.
  explicit XEventWait(SDL_Window* window);
  bool Usable() const { return display_ != nullptr; }
  // Waits until SDL's connection has something to read, at most timeoutMs (-1: without end);
  // false when the time ran out.
  bool Wait(int timeoutMs) const;

 private:
  _XDisplay* display_ = nullptr;
};

}  // namespace Platform::Window
