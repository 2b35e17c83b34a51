// The window's picture put on an X server from an image in memory shared with it (MIT-SHM),
// through a connection of the window's own: a frame is one request per changed span and no
// round trip. The server says when it has read the image; the image is written again only
// after that.
#pragma once

#include <memory>

#include "WindowOutput.h"

namespace Platform::Window {

// The output for SDL's window, or null where it cannot be had: a window system other than X11,
// a server without MIT-SHM or that cannot reach the memory (a remote one), a visual other than
// 24-bit true colour in 32-bit pixels, or no libXext.
std::unique_ptr<WindowOutput> OpenXShmOutput(SDL_Window* window);

}  // namespace Platform::Window
